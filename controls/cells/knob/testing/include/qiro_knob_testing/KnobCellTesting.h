#pragma once

// What the knob cells' tests share: a resource library with the colours and fonts the cells ask
// for, drawing a cell at its demo size, and probes of a cell's value, description and box text
// where the layout puts them, from their fonts' measurements (never drawn again by the helpers
// the cells call, so a broken helper fails). The parameter-table check is the control test kit's.

#include "qiro/Control.h"
#include "qiro/ControlImpl.h"
#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/RectEquality.h"
#include "qiro_testkit/TextInk.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

namespace qiro_knob_testing {

inline constexpr int kWidth = 100;
inline constexpr int kHeight = 82;
// The cells' base colour is "EQ" with the background suffix "Mid".
inline constexpr COLORREF kBackground = RGB(0x20, 0x50, 0x90); // "EQ Mid"
inline constexpr COLORREF kIndication = RGB(0xF0, 0xA0, 0x20); // "EQ Indication"
inline constexpr COLORREF kBright = RGB(0x40, 0x90, 0xD0);     // "EQ Bright"
inline constexpr COLORREF kBlack = RGB(1, 2, 3);               // "Black", told apart from the bitmap's start
inline constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);     // "Copy Paste Yellow"
inline constexpr COLORREF kIsolation = RGB(0x00, 0xC0, 0xFF);  // "Isolation"
inline constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

// The colours above and the value and description fonts.
void AddCellResources(qiro_testkit::FakeResourceLibrary& library);

// Draws the control at 100 x 82 onto a canvas one column wider, magenta before the draw.
std::unique_ptr<qiro_testkit::Canvas> DrawCell(qiro::Control& control);

// The whole picture a cell is drawn onto (101 x 82).
inline constexpr RECT kWholeCell{0, 0, kWidth + 1, kHeight};

// The value and its unit, both white, where the value helper lays them out in box
// (LayOutValueWithUnit, left aligned for layout 0, else right aligned) from their sizes
// measured here in the library's "Value" and "Value Unit" fonts.
std::vector<qiro_testkit::DrawnText> ValueTexts(qiro_testkit::FakeResourceLibrary& library, const RECT& box,
                                                const qiro::cells::CellValueText& value, bool unitAtBottom = false);
// A one-line field description in colour from 4 px right of and 2 px below the top-left corner
// of where (the whole cell unless given), in the "Field Description" font.
qiro_testkit::DrawnText DescriptionText(qiro_testkit::FakeResourceLibrary& library, const std::wstring& description,
                                        COLORREF colour, const RECT& where = kWholeCell);

// The whole picture is the background with the value (when there is one) where the layout puts
// it in box, and nothing else.
void ExpectValueInk(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library,
                    COLORREF background, const RECT& box, const std::optional<qiro::cells::CellValueText>& value);
// The whole picture is the background with only the active description ("EQ Indication").
void ExpectDescriptionInk(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library,
                          COLORREF background, const std::wstring& description);

// The black area the value boxes and status images sit by ("Black").
inline constexpr RECT kBlackArea{62, 49, 82, 79};
// The whole picture of a cell with a value box: the background, the black area, the box filled
// with boxFill and the text (as shown, an ellipsis included) in colour centred in the box in
// the "Textcontrol Text" font, and nothing else.
void ExpectBoxText(const qiro_testkit::Canvas& canvas, qiro_testkit::FakeResourceLibrary& library, COLORREF background,
                   const RECT& box, COLORREF boxFill, const std::wstring& text, COLORREF colour);

// Checks most knob cells share, each over the cell's own ids. A cell maker gives a new cell with
// its base colour set and enabled set to the argument, not yet initialised.
using CellMaker = std::function<std::unique_ptr<ControlImpl>(int enabled)>;

struct StatusImageIds {
    int index;
    int activeList;
    int inactiveList;
};
// For enabled -1, 0, 1 and 2: image 2 of the active list (enabled not 0) or of the inactive one,
// drawn with alpha at the point, over the black area (62, 49)-(82, 79).
void ExpectStatusImageByActivity(qiro_testkit::FakeResourceLibrary& library, const CellMaker& make,
                                 const StatusImageIds& ids, POINT at);

struct SwitchIds {
    int state;
    int asImage;
    int onList;
    int offList;
};
// In image mode, without a shown flag: image 0 of the on list for state 1, of the off list for 0
// and 5, nothing for -1, at (3, 67).
void ExpectSwitchWheneverThereIsAState(qiro_testkit::FakeResourceLibrary& library, const CellMaker& make,
                                       const SwitchIds& ids);

// A cell's DLL: CreateControl makes a cell that takes the base colour "AUX" at
// baseColourId and the ints at intIds (strip index 3 and what selects its parity, enabled 1),
// refuses firstRejectedId, and fills its 101st column with "AUX Dark".
struct LibraryCheck {
    const wchar_t* dll;
    int baseColourId;
    std::vector<std::uint16_t> intIds;
    std::vector<int> intValues;
    int firstRejectedId;
};
void ExpectCreateControlMakesTheCell(const LibraryCheck& check);

} // namespace qiro_knob_testing
