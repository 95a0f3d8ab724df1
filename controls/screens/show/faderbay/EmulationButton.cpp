/*
 * Turns one faderbay element description into a drawing plan. The name table gives image indices,
 * and PlanEmulationButton picks the image list, text colour, font, DrawText flags and one or two
 * text boxes from the type string, lit state and image name. Label types draw text only; other
 * types name a list and an image index, and the TYPE_TRI_UP and TYPE_TRI_DOWN arrows get no text.
 * Nothing is drawn here; EmulationControl performs the plan.
 */
#include "EmulationButton.h"

#include <initializer_list>

namespace qiro::faderbay {

namespace {

using qiro::drawing::Box;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 150, 250);
constexpr COLORREF kRed = RGB(247, 32, 32);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kOrange = RGB(248, 163, 32);
constexpr COLORREF kPurple = RGB(247, 74, 247);
constexpr COLORREF kYellow = RGB(255, 255, 0);
// Splits a button text into two lines; only the text between the first marker and any second
// marker becomes line two.
constexpr wchar_t kLineMarker[] = L"%n%";

std::map<std::wstring, int> BuildNameTable()
{
    // Each inner list is one family, and a name's value is its position within that family, so
    // RECT_RED gives 2 and ROUND_BLUE_LIGHT gives 3.
    const std::initializer_list<std::initializer_list<const wchar_t*>> families = {
        {L"TYPE_RECTANGULAR", L"TYPE_RECTANGULAR_SMALL", L"TYPE_LONGROUNDED", L"TYPE_ROUND", L"TYPE_TRI_LEFT",
         L"TYPE_TRI_RIGHT", L"TYPE_TRI_UP", L"TYPE_TRI_DOWN", L"TYPE_WIDE", L"TYPE_LABEL_1", L"TYPE_LABEL_2_TOP",
         L"TYPE_LABEL_2_BOTTOM", L"TYPE_LABEL_3", L"TYPE_LABEL_5_TOP"},
        {L"RECT_WHITE", L"RECT_GREEN", L"RECT_RED", L"RECT_ORANGE", L"RECT_BLUE", L"RECT_PURPLE", L"RECT_YELLOW"},
        {L"RECTSMALL_WHITE_DARK", L"RECTSMALL_RED_DARK", L"RECTSMALL_YELLOW_DARK", L"RECTSMALL_WHITE_LIGHT",
         L"RECTSMALL_RED_LIGHT", L"RECTSMALL_YELLOW_LIGHT"},
        {L"ROUND_WHITE", L"ROUND_BLUE", L"ROUND_WHITE_LIGHT", L"ROUND_BLUE_LIGHT"},
        {L"LONGROUNDED_WHITE", L"LONGROUNDED_RED", L"LONGROUNDED_BLUE"},
        {L"TRI_LEFT_WHITE", L"TRI_LEFT_BLUE", L"TRI_RIGHT_WHITE", L"TRI_RIGHT_BLUE", L"TRI_UP_WHITE",
         L"TRI_UP_YELLOW", L"TRI_DOWN_WHITE", L"TRI_DOWN_YELLOW"},
        {L"WIDE_WHITE"},
        {L"ON_WHITE_DARK", L"ON_GREEN_DARK", L"ON_RED_DARK", L"ON_WHITE_LIGHT", L"ON_GREEN_LIGHT", L"ON_RED_LIGHT"},
        {L"SELMASTER_WHITE", L"SELMASTER_ORANGE", L"SELMASTER_BLUE"},
        {L"MTRB_WHITE", L"MTRB_YELLOW"},
        {L"MUTEVCA_RED", L"MUTEVCA_BLUE", L"MUTEVCA_PURPLE"},
        {L"PRE_WHITE_DARK", L"PRE_YELLOW_DARK", L"PRE_WHITE_LIGHT", L"PRE_YELLOW_LIGHT"},
        {L"MUTESAFE_WHITE_DARK", L"MUTESAFE_YELLOW_DARK", L"MUTESAFE_WHITE_LIGHT", L"MUTESAFE_YELLOW_LIGHT"},
        {L"AFLPFL_NONE", L"AFLPFL_PFL", L"AFLPFL_AFL"},
    };
    std::map<std::wstring, int> table;
    for (const auto& family : families) {
        int index = 0;
        // The index restarts at 0 for every family, and emplace keeps the first value if a name
        // were repeated.
        for (const wchar_t* name : family) table.emplace(name, index++);
    }
    return table;
}

bool Contains(const std::wstring& text, const wchar_t* part) { return text.find(part) != std::wstring::npos; }

Box Shrink(Box box, int dx, int dy) { return Box{box.left + dx, box.top + dy, box.right - dx, box.bottom - dy}; }

// Labels widen to span several cell widths. For a 40 px cell, TYPE_LABEL_2_TOP and _BOTTOM reach
// 88 px, TYPE_LABEL_3 reaches 136 and TYPE_LABEL_5_TOP reaches 232. Any other label type keeps its
// width and single-line, bottom-centred text. The text box loses 3 px top and bottom, and labels
// are always black in the label font.
void PlanLabel(EmulationButtonPlan& plan, Box rect, const std::wstring& type, const std::wstring& text)
{
    const int width = rect.width();
    UINT flags = DT_SINGLELINE | DT_BOTTOM | DT_CENTER;
    if (type == L"TYPE_LABEL_MULTILINE") {
        flags = DT_BOTTOM | DT_CENTER | DT_WORDBREAK;
    } else if (type == L"TYPE_LABEL_2_TOP") {
        flags = DT_SINGLELINE | DT_TOP | DT_CENTER;
        rect.right = rect.left + 2 * width + 8;
    } else if (type == L"TYPE_LABEL_2_BOTTOM") {
        rect.right = rect.left + 2 * width + 8;
    } else if (type == L"TYPE_LABEL_3") {
        rect.right = rect.left + 3 * width + 16;
    } else if (type == L"TYPE_LABEL_5_TOP") {
        rect.top += 3;
        flags = DT_CENTER;
        rect.right = rect.left + 5 * width + 32;
    }
    plan.fontName = L"Emulation Label";
    plan.textColour = RGB(0, 0, 0);
    plan.flags = flags | DT_NOPREFIX | DT_NOCLIP;
    plan.texts.push_back(ButtonText{Shrink(rect, 0, 3), text});
}

COLORREF BigButtonColour(const std::wstring& imageName)
{
    if (imageName == L"RECT_GREEN") return kGreen;
    if (imageName == L"RECT_RED") return kRed;
    if (imageName == L"RECT_ORANGE") return kOrange;
    if (imageName == L"RECT_BLUE") return kBlue;
    if (imageName == L"RECT_PURPLE") return kPurple;
    if (imageName == L"RECT_YELLOW") return kYellow;
    // RECT_WHITE and any name not listed fall back to white.
    return kWhite;
}

} // namespace

const std::map<std::wstring, int>& EmulationNameTable()
{
    static const std::map<std::wstring, int> table = BuildNameTable();
    return table;
}

int LookupEmulationName(const std::map<std::wstring, int>& table, const std::wstring& name)
{
    const auto found = table.find(name);
    return found == table.end() ? -1 : found->second;
}

EmulationButtonPlan PlanEmulationButton(const Box& given, const std::wstring& type, const std::wstring& text,
                                        bool lit, const std::wstring& imageName, int imageIndex)
{
    EmulationButtonPlan plan;
    // Any type containing TYPE_LABEL_ returns here with no image.
    if (Contains(type, L"TYPE_LABEL_")) {
        PlanLabel(plan, given, type, text);
        return plan;
    }
    // rect is only the text box; the caller draws the image at the corner of the given rectangle.
    Box rect = given;
    const int width = given.width();
    plan.drawsImage = true;
    plan.imageIndex = imageIndex;
    COLORREF litColour = kWhite;
    if (type == L"TYPE_ROUND") {
        plan.listName = L"Emulation Button Round";
        litColour = kBlue;
    } else if (type == L"TYPE_LONGROUNDED") {
        plan.listName = L"Emulation Button Clear Solo";
        rect.left += 9;
        litColour = imageName == L"LONGROUNDED_RED" ? kRed : (imageName == L"LONGROUNDED_BLUE" ? kBlue : kWhite);
    } else if (type == L"TYPE_TRI_UP" || type == L"TYPE_TRI_DOWN") {
        plan.listName = L"Emulation Button Arrow";
        return plan;
    } else if (type == L"TYPE_TRI_LEFT" || type == L"TYPE_TRI_RIGHT") {
        plan.listName = L"Emulation Button Arrow";
        rect.left += 8;
        litColour = kBlue;
    } else if (type == L"TYPE_WIDE") {
        plan.listName = L"Emulation Button Wide";
        rect.right = rect.left + 3 * width + 16;
    } else if (type == L"TYPE_RECTANGULAR_SMALL") {
        plan.listName = L"Emulation Button Small";
        litColour = Contains(imageName, L"RECTSMALL_RED_") ? kRed
                    : Contains(imageName, L"RECTSMALL_YELLOW_") ? kYellow
                                                                : kWhite;
    } else {
        // Any other type, TYPE_RECTANGULAR included, gets the big list and the RECT_ family
        // colour.
        plan.listName = L"Emulation Button Big";
        litColour = BigButtonColour(imageName);
    }
    // Unlit text is always white; the family colour shows only when lit.
    plan.textColour = lit ? litColour : kWhite;
    if (type == L"TYPE_RECTANGULAR_SMALL") {
        plan.fontName = L"Emulation Button Small";
        // Small buttons shrink 5 px on each side and 9 px top and bottom, then move 1 px right and
        // down: (0, 0, 40, 30) becomes (6, 10, 36, 22).
        rect = Shrink(rect, 5, 9);
        rect = Box{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
    } else {
        plan.fontName = L"Emulation Button Big";
    }
    // TYPE_TRI_RIGHT text is left-aligned in a box already moved 8 px right; every other button
    // centres its text.
    plan.flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (type == L"TYPE_TRI_RIGHT" ? DT_LEFT : DT_CENTER);

    const std::size_t marker = text.find(kLineMarker);
    if (marker == std::wstring::npos) {
        plan.texts.push_back(ButtonText{rect, text});
        return plan;
    }
    // Two-line texts shrink 1 px on each side and 13 px top and bottom, then split at the middle:
    // (0, 0, 40, 46) becomes (1, 13, 39, 33), with the middle at 23.
    rect = Shrink(rect, 1, 13);
    const int middle = rect.top + (rect.bottom - rect.top) / 2;
    // The marker is three characters long. For PRE%n%FADE the marker is at 3, line two starts at 6
    // and, with no second marker, runs to the end. In A%n%B%n%C, line two is B and C is not drawn.
    const std::size_t secondStart = marker + 3;
    const std::size_t secondEnd = text.find(kLineMarker, secondStart);
    plan.texts.push_back(ButtonText{Box{rect.left, rect.top, rect.right, middle}, text.substr(0, marker)});
    plan.texts.push_back(ButtonText{Box{rect.left, middle, rect.right, rect.bottom},
                                    text.substr(secondStart, secondEnd == std::wstring::npos
                                                                 ? std::wstring::npos
                                                                 : secondEnd - secondStart)});
    return plan;
}

} // namespace qiro::faderbay
