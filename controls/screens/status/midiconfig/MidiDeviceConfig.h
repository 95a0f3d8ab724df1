#pragma once

// The MIDI device page's parameter table, which list the page shows and the six rows of its
// device table, without any drawing. Pure.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qiro::screens {

// Parameter ids of the MIDI device configuration screen, in the order of its parameter table.
struct MidiDeviceConfigId {
    enum : std::int16_t {
        ColumnWidths = 1,
        Mode = 2,
        RxChannelTexts = 3,
        RxDeviceNames = 4,
        TxChannelTexts = 5,
        TxDeviceNames = 6,
        RxSelectedRow = 7,
        TxSelectedRow = 8,
        DeviceIds = 9,
        DeviceIdDeviceNames = 10,
        DeviceIdSelectedRow = 11,
    };
};

// Every parameter of the page with its default.
struct MidiDeviceConfigParameters {
    std::vector<int> columnWidths;          // only the first entry is used
    std::wstring mode;                      // "RX", "TX", anything else the device-ID list
    std::vector<std::wstring> rxChannels;
    std::vector<std::wstring> rxDevices;
    std::vector<std::wstring> txChannels;
    std::vector<std::wstring> txDevices;
    int rxSelected = 0;
    int txSelected = 0;
    std::vector<std::wstring> deviceIds;
    std::vector<std::wstring> idDevices;
    int idSelected = 0;
};

// Stores a known id's value (1 to 11) when the cell holds the id's kind; false otherwise.
bool SetMidiDeviceConfigParameter(MidiDeviceConfigParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The list the page shows: mode 0 RX, 1 TX, 2 device IDs, with its two columns, its selected
// row and its two header texts.
struct MidiListChoice {
    int mode = 2;
    const std::vector<std::wstring>* firstColumn = nullptr;
    const std::vector<std::wstring>* secondColumn = nullptr;
    int selected = 0;
    const wchar_t* firstHeader = L"";
    const wchar_t* secondHeader = L"";
};

// By the mode text, compared exactly ("rx" is the device-ID list).
MidiListChoice ChooseMidiList(const MidiDeviceConfigParameters& parameters);

// The width of the first column: id 1's first entry, 0 when there is none.
int FirstColumnWidth(const MidiDeviceConfigParameters& parameters);

inline constexpr int kMidiVisibleRows = 6;
inline constexpr const wchar_t* kNoMidi = L"NO MIDI!";

// One shown row of the device table: its list index, where it lies and its two texts.
struct MidiTableRow {
    int index = 0;
    int top = 0;
    int height = 0;
    bool selected = false;
    std::wstring firstText;
    std::wstring secondText;
    friend bool operator==(const MidiTableRow&, const MidiTableRow&) = default;
};

// The six rows from y tableTop + 1, two above the selected one, 25 px high and the selected one
// 50; the row count is the first column's. A list of fewer than six rows is shown from copies of
// both columns with "NO MIDI!" appended up to six; the columns given are never changed.
std::vector<MidiTableRow> LayOutMidiTableRows(int tableTop, const std::vector<std::wstring>& firstColumn,
                                              const std::vector<std::wstring>& secondColumn, int selected);

} // namespace qiro::screens
