/*
 * Paints the parts of a knob cell onto a device context: background, description, value,
 * function-group label, status image, switch, value box, lock, band marker and overlay. Each
 * helper takes values or a step the cell has already worked out. It draws with the colours, fonts
 * and image lists it looks up by name in the resource library. A helper with nothing to show
 * returns before touching the context: no value, empty text, index -1, a switch not shown, or an
 * empty overlay name.
 */
#include "qiro/cells/KnobCellPainting.h"

#include "qiro/ColourMath.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/drawing/CellDrawing.h"
#include "qiro/drawing/GdiText.h"

namespace qiro::cells {

using qiro::drawing::ToRect;

void InitialiseCell(ControlBase& cell, int width, int height, const std::wstring& backgroundColourName,
                    int backgroundImages, const std::wstring& firstList, const std::wstring& secondList)
{
    cell.Initialise(width, height, backgroundColourName);
    // Initialise always runs first, so the colour background exists in every case. Background
    // images are registered only when the flag is non-zero.
    if (backgroundImages != 0) cell.SetBackgroundImages(firstList, secondList, width, height);
}

void PaintCellBackground(ControlBase& cell, HDC dc, const RECT& rect, int backgroundImages, bool paintActive)
{
    // Pass the same flag that was given to InitialiseCell. When it is non-zero, the registered
    // image for state 1 (active) or 0 is drawn at the origin; otherwise rect is filled with the
    // background colour for that state.
    if (backgroundImages != 0) {
        cell.DrawBackgroundImage(paintActive ? 1 : 0, dc, 0, POINT{0, 0}, 0);
    } else {
        cell.FillBackground(dc, rect, paintActive ? 1 : 0);
    }
}

void PaintCellDescription(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& description,
                          const std::wstring& subDescription, const std::wstring& indicationColourName, bool active,
                          bool copyMarked, bool isolationMarked)
{
    // Always uses the "Field Description" font, with state 1 for active. The copy and isolation
    // marks are passed through, and the flag between them is fixed at false.
    qiro::drawing::DrawFieldDescription(dc, library, rect, description, subDescription, indicationColourName,
                                        L"Field Description", active ? 1 : 0, copyMarked, false, isolationMarked);
}

void PaintCellValue(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::optional<CellValueText>& value)
{
    // No value means nothing is drawn, e.g. FrequencyText for a NaN frequency.
    if (!value) return;
    qiro::drawing::DrawValueWithUnit(dc, library, ToRect(box), value->text, value->unit, value->layout, false);
}

void PaintFunctionGroupLabel(HDC dc, qiro::ResourceLibrary* library, const std::wstring& text,
                             const std::wstring& indicationColourName, bool active)
{
    if (text.empty()) return;
    // The indication colour is looked up once; an inactive cell draws its grey instead.
    const COLORREF colour = library->GetColor(indicationColourName);
    PaintFunctionGroup(dc, kFunctionGroupBox, text, library->GetFont(L"Function Group"),
                       active ? colour : GreyOf(colour));
}

void PaintStatusImage(HDC dc, qiro::ResourceLibrary* library, EncoderBase& encoder, const StatusImageStep& step)
{
    // Index -1 means no status image. The black area is filled only when step.blackArea is set,
    // and before the image, so the image lands on black.
    if (step.index == -1) return;
    if (step.blackArea) encoder.FillBlackArea(dc, library);
    PaintImage(dc, library->GetImageList(step.active ? step.activeList : step.inactiveList), step.index, step.at);
}

void PaintSwitch(HDC dc, const RECT& rect, qiro::ResourceLibrary* library, SwitchBase& key, const SwitchStep& step,
                 std::initializer_list<Point> imagePoints)
{
    if (!step.shown) return;
    // SwitchOn turns the state into on or off, which picks the label. In image mode the label is
    // an image-list name and image 0 is drawn at every given point; otherwise the key draws a
    // function key showing that label.
    const bool on = SwitchOn(step.state);
    const std::wstring& label = on ? step.onLabel : step.offLabel;
    if (step.asImage != 0) {
        qiro::ImageList* list = library->GetImageList(label);
        for (const Point at : imagePoints) PaintImage(dc, list, 0, at);
    } else {
        key.DrawFunctionKey(dc, rect, library, label, step.baseColour, on, step.keyActive, step.keyMarked);
    }
}

void PaintValueBox(HDC dc, qiro::ResourceLibrary* library, EncoderBase& encoder, const ValueBoxStep& step)
{
    // The black area is filled every time, before the box image or the solid fill is laid over it.
    encoder.FillBlackArea(dc, library);
    if (step.boxImages != 0) {
        PaintImage(dc, library->GetImageList(step.active ? step.activeList : step.inactiveList), 0,
                   Point{kTextBox.left, kTextBox.top});
    } else {
        FillSolid(dc, ToRect(kTextBox), step.boxFill);
    }
    // The text is centred on one line; with step.ellipsis, a text too wide for the box ends in an
    // ellipsis.
    PaintBoxText(dc, library, kTextBox, step.fontName, step.textColour, step.text,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | (step.ellipsis ? DT_END_ELLIPSIS : 0u));
}

void PaintBoxText(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::wstring& fontName,
                  COLORREF colour, const std::wstring& text, UINT format)
{
    // An empty text returns before the font, colour or background mode are set on the context.
    if (text.empty()) return;
    qiro::drawing::SelectLibraryFont(dc, library->GetFont(fontName));
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::DrawTextInBox(dc, text, box, format);
}

void PaintLock(HDC dc, const RECT& rect, SwitchBase& key, bool lockImage, qiro::ImageList* lockList, COLORREF colour,
               bool wide)
{
    // With lockImage, image 0 of lockList is drawn at the fixed lock point, without alpha.
    // Otherwise the key draws its glyph in colour, with variant 1 when wide.
    if (lockImage) {
        DrawListImage(lockList, dc, 0, POINT{kLockImageAt.x, kLockImageAt.y}, 0);
    } else {
        key.DrawLockGlyph(dc, rect, colour, wide ? 1 : 0);
    }
}

void PaintBandMarker(HDC dc, qiro::ResourceLibrary* library, int selectedBand, int ownBand)
{
    // ShowsBandMarker decides from the selected and own band; the marker is image 0 of the "EQ
    // EYE" list.
    if (!ShowsBandMarker(selectedBand, ownBand)) return;
    PaintImage(dc, library->GetImageList(L"EQ EYE"), 0, kBandMarkerAt);
}

void PaintOverlay(HDC dc, qiro::ResourceLibrary* library, const std::wstring& listName, Point at)
{
    // An empty list name means no overlay, so no image-list lookup is made.
    if (listName.empty()) return;
    PaintImage(dc, library->GetImageList(listName), 0, at);
}

void PaintFunctionGroup(HDC dc, const Box& box, const std::wstring& text, HFONT font, COLORREF colour)
{
    qiro::drawing::SelectLibraryFont(dc, font);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::DrawTextInBox(dc, text, box, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

void PaintImage(HDC dc, qiro::ImageList* list, int index, Point at)
{
    // Every image drawn through this helper uses alpha drawing; PaintLock calls the plain list
    // drawing instead.
    DrawListImageAlpha(list, dc, index, POINT{at.x, at.y});
}

void DrawFixedValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, double value, const std::wstring& unit,
                    bool withSign, int fieldWidth, int decimals, int rightAligned, bool unitAtBottom)
{
    // A value that is an infinity or NaN reaches the drawing helper as an empty text, while the
    // unit is still passed on.
    qiro::drawing::DrawValueWithUnit(dc, library, rect, FormatFixed(value, withSign, fieldWidth, decimals), unit,
                                     rightAligned, unitAtBottom);
}

} // namespace qiro::cells
