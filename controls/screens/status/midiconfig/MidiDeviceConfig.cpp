/*
 * Holds the MIDI device page's rules without drawing. SetMidiDeviceConfigParameter stores values
 * into MidiDeviceConfigParameters. ChooseMidiList picks one of its three lists from the mode text.
 * LayOutMidiTableRows turns the chosen columns and selected row into the six table rows. The
 * column pointers ChooseMidiList returns point into the parameters object, so they are valid only
 * while that object lives.
 */
#include "MidiDeviceConfig.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/RowWindow.h"


namespace qiro::screens {

using qiro::drawing::ItemOrDefault;
using qiro::drawing::LayOutRowWindow;
using qiro::drawing::RowCountOf;
using qiro::drawing::RowSlot;
using qiro::drawing::RowWindowShape;

bool SetMidiDeviceConfigParameter(MidiDeviceConfigParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Each id reads into its own member. cell.read reports whether the cell held that member's
    // kind, and an unknown id is refused.
    switch (id) {
    case MidiDeviceConfigId::ColumnWidths: return cell.read(p.columnWidths);
    case MidiDeviceConfigId::Mode: return cell.read(p.mode);
    case MidiDeviceConfigId::RxChannelTexts: return cell.read(p.rxChannels);
    case MidiDeviceConfigId::RxDeviceNames: return cell.read(p.rxDevices);
    case MidiDeviceConfigId::TxChannelTexts: return cell.read(p.txChannels);
    case MidiDeviceConfigId::TxDeviceNames: return cell.read(p.txDevices);
    case MidiDeviceConfigId::RxSelectedRow: return cell.read(p.rxSelected);
    case MidiDeviceConfigId::TxSelectedRow: return cell.read(p.txSelected);
    case MidiDeviceConfigId::DeviceIds: return cell.read(p.deviceIds);
    case MidiDeviceConfigId::DeviceIdDeviceNames: return cell.read(p.idDevices);
    case MidiDeviceConfigId::DeviceIdSelectedRow: return cell.read(p.idSelected);
    default: return false;
    }
}

MidiListChoice ChooseMidiList(const MidiDeviceConfigParameters& p)
{
    // The mode is compared exactly. Any other text, including an empty one, selects the device-ID
    // list, whose second header is still the TX device name.
    if (p.mode == L"RX") return MidiListChoice{0, &p.rxChannels, &p.rxDevices, p.rxSelected, L"CHANNEL", L"RX DEVICE NAME"};
    if (p.mode == L"TX") return MidiListChoice{1, &p.txChannels, &p.txDevices, p.txSelected, L"CHANNEL", L"TX DEVICE NAME"};
    return MidiListChoice{2, &p.deviceIds, &p.idDevices, p.idSelected, L"DEVICE ID", L"TX DEVICE NAME"};
}

// Only the first width matters; an empty list gives ItemOrDefault's default.
int FirstColumnWidth(const MidiDeviceConfigParameters& p) { return ItemOrDefault(p.columnWidths, 0); }

std::vector<MidiTableRow> LayOutMidiTableRows(int tableTop, const std::vector<std::wstring>& firstColumn,
                                              const std::vector<std::wstring>& secondColumn, int selected)
{
    // The row count comes from the first column only. Missing second-column entries fall back to
    // ItemOrDefault's default.
    const int rows = RowCountOf(firstColumn.size());
    // Starts one pixel below the table top, six rows, two above the selected one, 25 px rows and a
    // 50 px selected row.
    const RowWindowShape shape{tableTop + 1, kMidiVisibleRows, 2, 25, 50};
    const std::vector<RowSlot> slots = LayOutRowWindow(shape, selected, rows);
    // Fewer than six rows: the missing ones read "NO MIDI!" in both columns, from copies.
    std::vector<std::wstring> first;
    std::vector<std::wstring> second;
    const bool padded = rows < kMidiVisibleRows;
    if (padded) {
        // For example, a 4-row list gets 2 "NO MIDI!" entries appended to each copy.
        const std::size_t missing = static_cast<std::size_t>(kMidiVisibleRows - rows);
        first = firstColumn;
        second = secondColumn;
        first.insert(first.end(), missing, kNoMidi);
        second.insert(second.end(), missing, kNoMidi);
    }
    // With six or more rows the given columns are read directly, without copying.
    const std::vector<std::wstring>& shownFirst = padded ? first : firstColumn;
    const std::vector<std::wstring>& shownSecond = padded ? second : secondColumn;
    std::vector<MidiTableRow> shown;
    shown.reserve(slots.size());
    // One MidiTableRow per slot, with its texts looked up by the slot's list index.
    for (const RowSlot& slot : slots) {
        shown.push_back(MidiTableRow{slot.index, slot.top, slot.height, slot.selected,
                                     ItemOrDefault(shownFirst, slot.index), ItemOrDefault(shownSecond, slot.index)});
    }
    return shown;
}

} // namespace qiro::screens
