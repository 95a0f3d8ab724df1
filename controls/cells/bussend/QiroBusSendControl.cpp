/*
 * Draws the bus send strip cell. The constructor keeps three colours and asks the library once for
 * every image list that paint uses. Paint draws the kind's background and then picks one body: an
 * indication marker when sendMode is 0, the audio point layout when layout is 0, or otherwise the
 * key and level layout. The pan or stereo indicator is drawn last. audioPointText is a member kept
 * between paints. It changes only when audioPoint names one of the four points, so any other value
 * leaves the previous text in place.
 */
#include "QiroBusSendControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/cells/BusCell.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellPainting.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

#include <limits>

using namespace qiro::cells;
using qiro::drawing::ToRect;

namespace {

constexpr Point kButtonAt{3, 67};
constexpr Point kAudioPointImageAt{7, 20};
constexpr Point kStereoIndicatorAt{64, 51};
constexpr Box kAudioPointBox{9, 51, 58, 63};
constexpr Box kAudioPointKeyLayoutBox{3, 51, 53, 63};
constexpr Box kAudioPointMarkFill{2, 51, 53, 63};
constexpr Box kPanBox{52, 5, 97, 19};
constexpr COLORREF kUserNameColour = RGB(255, 255, 255);
// Draws one line, centred vertically, with & shown as a literal character.
constexpr UINT kLineFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

} // namespace

// These colours are read once here. Paint uses the stored values and does not look them up again.
QiroBusSendControl::QiroBusSendControl(qiro::ResourceLibrary* resources)
    : ControlBase(resources),
      copyPasteYellow(library->GetColor(L"Copy Paste Yellow")),
      isolation(library->GetColor(L"Isolation")),
      black(library->GetColor(L"Black"))
{
    // Asked now, through the base's library that keeps each answer, so that no paint asks the
    // resource library for them.
    for (const wchar_t* name :
        {L"AUX Level", L"AUX Level Grey", L"AUX Pan", L"AUX Pan Grey", L"ZEB Bus Group Background",
         L"ZEB AUX SEND Background ON Orange", L"ZEB Background Blank", L"ZEB Bus Aux Button Deselect",
         L"ZEB Bus Aux Button Select", L"ZEB Bus Group Button Deselect", L"ZEB Bus Group Button Select",
         L"BUS Send Audio Point Grey", L"BUS Send Audio Point", L"BUS Send Audio Point GRP Grey",
         L"BUS Send Audio Point GRP", L"ZEB Bus Send Stereo Indicator"})
        library->GetImageList(name);
}

void QiroBusSendControl::Initialise(int width, int height)
{
    const BusSendParameters& p = parameters;
    InitialiseCell(*this, width, height, SendBackgroundName(p.indication, p.stripIndex), p.backgroundImages,
                   p.backgroundListActive, p.backgroundListInactive);
}

bool QiroBusSendControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    return cell != nullptr && SetBusSendParameter(parameters, id, *cell);
}

void QiroBusSendControl::Paint(HDC target, const SIZE& size)
{
    const BusSendParameters& p = parameters;
    const RECT rect = ToRect(CellPaintBox(size.cx, size.cy));
    MemoryDC dc(target, rect);
    // Only sendOn above 0 is active. Both -1 and 0 count as inactive.
    const bool active = p.sendOn > 0;
    const std::optional<std::wstring> kindLabel = BusKindLabel(p.busKind, kSendBusKinds);
    // When BusKindLabel has no label for busKind, only background image 0 is drawn. Both the
    // layouts and the pan are skipped.
    if (!kindLabel) {
        DrawBackgroundImage(0, dc, 0, POINT{0, 0}, 0);
        return;
    }
    if (auto name = AudioPointName(p.audioPoint)) audioPointText = *name;
    PaintImage(dc, library->GetImageList(BusBackgroundList(p.busKind, active)), 0, Point{0, 0});
    // With sendMode 0, the marker appears only when indication is exactly "true". Layout -1 falls
    // through to the key and level layout.
    if (p.sendMode == 0) {
        if (p.indication == L"true") {
            qiro::drawing::DrawIndicationMarker(dc, library, lightPen.get(), blackPen.get(), rect,
                                                IndicationColourName(*kindLabel), active);
        }
    } else if (p.layout == 0) {
        DrawAudioPointLayout(dc, rect);
    } else {
        DrawKeyAndLevelLayout(dc, rect, *kindLabel, active);
    }
    // The pan runs after whichever body was drawn.
    DrawPan(dc);
}

void QiroBusSendControl::DrawUserName(HDC dc, const RECT& rect)
{
    const BusSendParameters& p = parameters;
    // The description is drawn as active while levelActive is above 0, and carries the copy and
    // isolation marks.
    PaintCellDescription(dc, library, rect, p.description, L"", L"White", p.levelActive > 0,
                         p.descriptionCopyMark > 0, p.descriptionIsolationMark > 0);
    if (!UserNameShown(p.userName, p.description)) return;
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"User Name"));
    SetTextColor(dc, kUserNameColour);
    SetBkMode(dc, TRANSPARENT);
    // The box depends on whether the pan and level are shown and on the layout.
    qiro::drawing::DrawTextInBox(dc, p.userName, SendUserNameBox(p.showPan, p.showLevel, p.layout),
                                 DT_SINGLELINE | DT_NOPREFIX);
}

void QiroBusSendControl::DrawAudioPointLayout(HDC dc, const RECT& rect)
{
    const BusSendParameters& p = parameters;
    DrawUserName(dc, rect);
    FillBlackArea(dc, library);
    // audioPoint -1 gives image 0.
    if (auto image = AudioPointImage(p.audioPoint)) {
        PaintImage(dc, library->GetImageList(AudioPointList(p.busKind, p.sendOn, p.levelActive)), *image,
                   kAudioPointImageAt);
    }
    // With -1 there is no text. Other values outside 0 to 3 still draw the text kept from an
    // earlier paint.
    if (p.audioPoint == -1) return;
    // In the font the user-name step left selected.
    SetTextColor(dc, library->GetColor(L"White"));
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::DrawTextInBox(dc, audioPointText, kAudioPointBox, kLineFormat);
}

void QiroBusSendControl::DrawKeyAndLevelLayout(HDC dc, const RECT& rect, const std::wstring& label, bool active)
{
    const BusSendParameters& p = parameters;
    DrawUserName(dc, rect);
    // sendOn -1 means there is no key. Otherwise a nonzero buttons value uses the on button image
    // list instead of the drawn ON key.
    if (p.sendOn != -1) {
        if (p.buttons != 0) {
            PaintImage(dc,
                       library->GetImageList(BusOnButtonList(p.busKind, active, p.buttonListOn, p.buttonListOff)),
                       0, kButtonAt);
        } else {
            DrawFunctionKey(dc, rect, library, L"ON", label, active, p.keyActive == 1, p.keyCopyMark > 0);
        }
    }
    if (p.showLevel == 1) {
        // +infinity marks an unset level, so no value text is drawn.
        if (p.level != std::numeric_limits<double>::infinity()) {
            PaintCellValue(dc, library, kValueBox, LevelDecibelText(p.level, true, L"dB"));
        }
        if (p.levelImage != -1) {
            FillBlackArea(dc, library);
            PaintImage(dc, library->GetImageList(p.levelActive != 0 ? L"AUX Level" : L"AUX Level Grey"),
                       p.levelImage, kStatusImageAt);
        }
    }
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(L"Value Unit"));
    SetTextColor(dc, library->GetColor(L"White"));
    SetBkMode(dc, TRANSPARENT);
    // In this layout the audio point text is drawn whatever audioPoint holds.
    qiro::drawing::DrawTextInBox(dc, audioPointText, kAudioPointKeyLayoutBox, kLineFormat);
    if (auto mark = AudioPointMarkColour(p)) {
        // The black fill is one pixel wider on the left than the text box. The text is then drawn
        // again in the mark colour, chosen by comparing the returned name.
        FillSolid(dc, ToRect(kAudioPointMarkFill), black);
        SetTextColor(dc, *mark == L"Copy Paste Yellow" ? copyPasteYellow : isolation);
        qiro::drawing::DrawTextInBox(dc, audioPointText, kAudioPointMarkFill, kLineFormat);
    }
}

void QiroBusSendControl::DrawPan(HDC dc)
{
    const BusSendParameters& p = parameters;
    if (p.showPan == 1) {
        PaintCellValue(dc, library, kPanBox, CellValueText{p.panText, L"", 2});
        if (p.panImage != -1) {
            FillBlackArea(dc, library);
            // sendOn -1 is not 0, so it picks the coloured "AUX Pan" list. The pan image shares
            // the position of the audio point image.
            DrawListImage(library->GetImageList(p.sendOn != 0 ? L"AUX Pan" : L"AUX Pan Grey"), dc, p.panImage,
                          POINT{kAudioPointImageAt.x, kAudioPointImageAt.y}, 0);
        }
    } else if (p.sendMode == 2) {
        PaintImage(dc, library->GetImageList(L"ZEB Bus Send Stereo Indicator"), 0, kStereoIndicatorAt);
    }
}
