#pragma once

// What the knob cells' tests share: a resource library with the colours and fonts the cells ask
// for, drawing a cell at its demo size, the helpers' own drawing of a value as the reference a
// cell's picture is compared with. The parameter-table check is the control test kit's.

#include "qiro/Control.h"
#include "qiro/ControlImpl.h"
#include "qiro/ValueCell.h"
#include "qiro/cells/KnobCellValues.h"
#include "qiro_testkit/Canvas.h"
#include "qiro_testkit/DrawOnCanvas.h"
#include "qiro_testkit/FakeResourceLibrary.h"
#include "qiro_testkit/RectEquality.h"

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
// A canvas of the background colour with the value (when there is one) drawn by the helpers in box.
std::unique_ptr<qiro_testkit::Canvas> ValueReference(qiro_testkit::FakeResourceLibrary& library, COLORREF background,
                                                     const std::optional<qiro::cells::CellValueText>& value,
                                                     const RECT& box);

// A canvas of the background colour with only the description drawn (active, "EQ Indication").
std::unique_ptr<qiro_testkit::Canvas> DescriptionReference(qiro_testkit::FakeResourceLibrary& library,
                                                           COLORREF background, const std::wstring& description);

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
