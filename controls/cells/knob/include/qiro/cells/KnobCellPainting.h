#pragma once

// The painting steps of the knob cells, written once: each cell calls them in its own order with
// what differs between the cells passed in (where an image goes, which activity test, when the
// switch shows). They draw into the cell's device context with the cell's resource library.

#include "qiro/ControlBase.h"
#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"
#include "qiro/cells/KnobCell.h"
#include "qiro/cells/KnobCellValues.h"

#include <initializer_list>
#include <optional>
#include <string>

#include <windows.h>

namespace qiro::cells {

// ControlBase::Initialise with the background colour name, then the background image lists
// when the cell draws its background from images.
void InitialiseCell(ControlBase& cell, int width, int height, const std::wstring& backgroundColourName,
                    int backgroundImages, const std::wstring& firstList, const std::wstring& secondList);

// Image 0 of the first (paint-active) or second background list at (0, 0) when backgroundImages
// is not 0, else the background colour over rect (its grey when not paint-active).
void PaintCellBackground(ControlBase& cell, HDC dc, const RECT& rect, int backgroundImages, bool paintActive);

// The field description in the "Field Description" font, the sub-description beside it, in the
// indication colour (grey unless active), on a black band when marked.
void PaintCellDescription(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const std::wstring& description,
                          const std::wstring& subDescription, const std::wstring& indicationColourName, bool active,
                          bool copyMarked, bool isolationMarked);

// The value text with its unit in box; nothing when there is no value.
void PaintCellValue(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::optional<CellValueText>& value);

// The function-group label in the indication colour (grey unless active); nothing for no text.
void PaintFunctionGroupLabel(HDC dc, qiro::ResourceLibrary* library, const std::wstring& text,
                             const std::wstring& indicationColourName, bool active);

// A status image: nothing for index -1; otherwise the black area beside the knob first when
// blackArea, then image index of the active or inactive list at the point.
struct StatusImageStep {
    int index = -1;
    const std::wstring& activeList;
    const std::wstring& inactiveList;
    bool active = true;
    bool blackArea = true;
    Point at;
};
void PaintStatusImage(HDC dc, qiro::ResourceLibrary* library, EncoderBase& encoder, const StatusImageStep& step);

// The switch, when shown: image 0 of the list named by the on or off label at each image point
// (image mode), or a function key with that label.
struct SwitchStep {
    bool shown = false;
    int state = -1; // on when 1
    int asImage = 0;
    const std::wstring& onLabel;
    const std::wstring& offLabel;
    const std::wstring& baseColour;
    bool keyActive = true;
    bool keyMarked = false;
};
void PaintSwitch(HDC dc, const RECT& rect, qiro::ResourceLibrary* library, SwitchBase& key, const SwitchStep& step,
                 std::initializer_list<Point> imagePoints = {kSwitchImageAt});

// The value box of the knob value and text cells: the black area beside the knob, then the box
// as image 0 of the active or inactive list (boxImages not 0) or filled with boxFill, then the
// text centred on one line in the box in the named font and colour, without prefix processing,
// ending in an ellipsis when it does not fit and ellipsis is set.
inline constexpr Box kTextBox{7, 21, 94, 50};
struct ValueBoxStep {
    int boxImages = 0;
    const std::wstring& activeList;
    const std::wstring& inactiveList;
    bool active = true;
    COLORREF boxFill = 0;
    const std::wstring& fontName;
    COLORREF textColour = 0;
    const std::wstring& text;
    bool ellipsis = false;
};
void PaintValueBox(HDC dc, qiro::ResourceLibrary* library, EncoderBase& encoder, const ValueBoxStep& step);
// A value box's text in the named font and colour, drawn with the format flags (no prefix
// processing); nothing for an empty text. The font stays selected.
void PaintBoxText(HDC dc, qiro::ResourceLibrary* library, const Box& box, const std::wstring& fontName,
                  COLORREF colour, const std::wstring& text, UINT format);

// What a switch cell draws at its bottom: the lock image when locked, else the "SETTING" key,
// else the switch image, else the lock glyph.
enum class BottomElement { LockImage, SettingKey, SwitchImage, LockGlyph };
constexpr BottomElement BottomElementOf(int locked, int settingKey, int switchAsImage)
{
    if (locked == 1) return BottomElement::LockImage;
    if (settingKey != 0 && switchAsImage == 0) return BottomElement::SettingKey;
    if (switchAsImage != 0) return BottomElement::SwitchImage;
    return BottomElement::LockGlyph;
}
// The lock of a switch cell: image 0 of the lock list drawn plainly at (15, 70) when lockImage,
// else the lock glyph over the cell in the colour, wide when wide.
inline constexpr Point kLockImageAt{15, 70};
void PaintLock(HDC dc, const RECT& rect, SwitchBase& key, bool lockImage, qiro::ImageList* lockList, COLORREF colour,
               bool wide);

// The "EQ EYE" marker on the cell of the selected band.
void PaintBandMarker(HDC dc, qiro::ResourceLibrary* library, int selectedBand, int ownBand);
// Image 0 of the named list at the point; nothing for an empty name.
void PaintOverlay(HDC dc, qiro::ResourceLibrary* library, const std::wstring& listName, Point at);

// The function-group label: left aligned, vertically centred, one line.
void PaintFunctionGroup(HDC dc, const Box& box, const std::wstring& text, HFONT font, COLORREF colour);
// Image `index` of list with per-pixel alpha at the point; nothing for a null list.
void PaintImage(HDC dc, qiro::ImageList* list, int index, Point at);

// The steps above filled from a cell's parameters, for parameter structs that name their members
// as the knob cells do (baseColour, stripIndex, useStripParity, backgroundImages,
// backgroundListActive/Inactive; description, subDescription, descriptionCopyMark,
// descriptionIsolationMark; statusImage, statusListActive/Inactive; switchState, switchAsImage,
// switchOnLabel, switchOffLabel, keyActive). What differs between the cells stays an argument.
template <class Parameters>
void InitialiseCellFrom(ControlBase& cell, int width, int height, const Parameters& p, const std::wstring& suffix)
{
    InitialiseCell(cell, width, height, BackgroundColourName(p.baseColour, p.useStripParity, p.stripIndex, suffix),
                   p.backgroundImages, p.backgroundListActive, p.backgroundListInactive);
}

template <class Parameters>
void PaintCellDescriptionFrom(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, const Parameters& p,
                              bool active, bool isolationMarked)
{
    PaintCellDescription(dc, library, rect, p.description, p.subDescription, IndicationColourName(p.baseColour), active,
                         p.descriptionCopyMark > 0, isolationMarked);
}

template <class Parameters>
StatusImageStep StatusImageOf(const Parameters& p, bool active, bool blackArea, Point at)
{
    return {.index = p.statusImage,
            .activeList = p.statusListActive,
            .inactiveList = p.statusListInactive,
            .active = active,
            .blackArea = blackArea,
            .at = at};
}

template <class Parameters>
SwitchStep SwitchOf(const Parameters& p, bool shown, bool keyMarked)
{
    return {.shown = shown,
            .state = p.switchState,
            .asImage = p.switchAsImage,
            .onLabel = p.switchOnLabel,
            .offLabel = p.switchOffLabel,
            .baseColour = p.baseColour,
            .keyActive = p.keyActive == 1,
            .keyMarked = keyMarked};
}

// FormatFixed(value, withSign, fieldWidth, decimals) with its unit, right aligned when
// rightAligned is not 0; the unit beside the value or at the bottom.
void DrawFixedValue(HDC dc, qiro::ResourceLibrary* library, const RECT& rect, double value, const std::wstring& unit,
                    bool withSign, int fieldWidth, int decimals, int rightAligned, bool unitAtBottom);

} // namespace qiro::cells
