/*
 * Keeps the plug-in list's rows and their cell texts. Events are applied one by one: ModuleLoaded
 * creates a row, and later events update its status, load time and load order. StartTiming
 * measures start durations where events are posted, and the helpers format versions, addresses and
 * times and compare cells.
 */
#include "PluginListModel.h"

#include "PluginState.h"

#include <algorithm>
#include <cwctype>

namespace host {

const wchar_t* const pluginListHeaders[PluginListColumnCount] = {
    L"Plugin Name", L"Status", L"Load Time", L"Version", L"Base address", L"Load order"};

std::wstring pluginVersionText(const qiro::PluginVersion& version)
{
    std::wstring text;
    for (int i = 0; i < 4; ++i) text += (i == 0 ? L"" : L".") + std::to_wstring(version.fileVersion[i]);
    return text + (version.buildKind == qiro::BuildRelease ? L" (Release)" : L" (Debug)");
}

std::wstring baseAddressText(std::uintptr_t address)
{
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring hex;
    // A do-while loop, so address 0 still gives "0x0"; the digits are lower case and unpadded.
    do {
        hex.insert(hex.begin(), digits[address & 0xF]);
        address >>= 4;
    } while (address != 0);
    return L"0x" + hex;
}

std::wstring loadTimeText(int milliseconds) { return std::to_wstring(milliseconds) + L" ms"; }

std::wstring loadTimeHeaderText(std::int64_t totalMilliseconds)
{
    // Whole seconds, truncated: 1999 ms gives "1 s".
    return L"Load Time (" + std::to_wstring(totalMilliseconds / 1000) + L" s)";
}

// Caps at 65535, so anything longer reads as 65535 ms.
int cappedMilliseconds(std::uint64_t elapsed) { return static_cast<int>(std::min<std::uint64_t>(elapsed, 65535)); }

namespace {

// The integer a cell text begins with (after leading blanks), if it begins with one.
std::optional<long long> leadingNumber(const std::wstring& text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == L' ' || text[at] == L'\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) negative = text[at++] == L'-';
    if (at >= text.size() || !std::iswdigit(text[at])) return std::nullopt;
    long long value = 0;
    // Accumulation stops once the value reaches 10^14, so a long run of digits cannot overflow;
    // later digits are ignored.
    for (; at < text.size() && std::iswdigit(text[at]) && value < 100000000000000LL; ++at)
        value = value * 10 + (text[at] - L'0');
    return negative ? -value : value;
}

} // namespace

int compareCellTexts(const std::wstring& first, const std::wstring& second)
{
    // Only the first 49 characters count.
    const std::wstring a = first.substr(0, 49);
    const std::wstring b = second.substr(0, 49);
    const auto numberA = leadingNumber(a);
    const auto numberB = leadingNumber(b);
    // When both begin with numbers they compare as numbers, so "9 ms" sorts before "10 ms"; equal
    // numbers compare equal whatever follows.
    if (numberA && numberB) return *numberA < *numberB ? -1 : (*numberA > *numberB ? 1 : 0);
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::vector<ColumnFit> columnsToFit(PluginEvent::Kind kind)
{
    // The columns to refit after an event of each kind; AllStarted fits none.
    switch (kind) {
    case PluginEvent::ModuleLoaded: return {{ColumnName, false}, {ColumnVersion, false}};
    case PluginEvent::Starting:
    case PluginEvent::StateChanged: return {{ColumnStatus, false}, {ColumnLoadTime, true}};
    case PluginEvent::Stopping: return {{ColumnStatus, false}};
    case PluginEvent::StartFinished: return {{ColumnLoadTime, true}};
    case PluginEvent::AllStarted: break;
    }
    return {};
}

void StartTiming::starting(const std::wstring& name, std::uint64_t now)
{
    startingName_ = name;
    startTick_ = now;
    startOpen_ = true;
}

StartTiming::Finished StartTiming::finished(const std::wstring& name, std::uint64_t now)
{
    // Every finish advances the count, timed or not, so load order runs 1, 2, 3 in order of
    // finishing.
    ++finishedCount_;
    Finished result{std::nullopt, finishedCount_};
    // A finish is timed only when it is for the plug-in last started and that start is still open:
    // start A at 1000 and finish A at 1250 gives 250; a finish for B after that gives none.
    if (startOpen_ && name == startingName_) {
        result.milliseconds = cappedMilliseconds(now - startTick_);
        startOpen_ = false;
    }
    return result;
}

PluginListModel::Row* PluginListModel::findRow(const std::wstring& name)
{
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) { return row.name() == name; });
    return found == rows_.end() ? nullptr : &*found;
}

const PluginListModel::Row* PluginListModel::find(const std::wstring& name) const
{
    return const_cast<PluginListModel*>(this)->findRow(name);
}

void PluginListModel::setLoadTime(Row& row, int milliseconds)
{
    row.cells[ColumnLoadTime] = loadTimeText(milliseconds);
    // Adds to the running total of load times.
    totalMilliseconds_ += milliseconds;
}

const PluginListModel::Row* PluginListModel::apply(const PluginEvent& event)
{
    if (event.kind == PluginEvent::AllStarted) {
        allStarted_ = true;
        return nullptr;
    }
    Row* row = findRow(event.name);
    if (event.kind == PluginEvent::ModuleLoaded) {
        // A second ModuleLoaded for a known name updates that row instead of adding one.
        if (row == nullptr) {
            // Kept in name order, as the list shows them before any sorting by column.
            Row added;
            added.cells[ColumnName] = event.name;
            auto at = std::lower_bound(rows_.begin(), rows_.end(), event.name,
                                       [](const Row& r, const std::wstring& name) { return r.name() < name; });
            row = &*rows_.insert(at, added);
        }
        row->cells[ColumnStatus] = pluginStateText(StateRegistered);
        row->cells[ColumnVersion] = pluginVersionText(event.version);
        row->cells[ColumnBaseAddress] = baseAddressText(event.module);
        return row;
    }
    // Later events for a name never loaded change nothing.
    if (row == nullptr) return nullptr;
    row->cells[ColumnStatus] = pluginStateText(event.state);
    switch (event.kind) {
    case PluginEvent::Starting:
    case PluginEvent::StateChanged:
        // Starting or a state change resets the shown time to 0 ms and adds nothing to the total.
        setLoadTime(*row, 0);
        break;
    case PluginEvent::StartFinished:
        if (event.milliseconds) {
            setLoadTime(*row, *event.milliseconds);
        } else {
            // An untimed finish leaves the cell empty.
            row->cells[ColumnLoadTime].clear();
        }
        row->cells[ColumnLoadOrder] = std::to_wstring(event.loadOrder);
        break;
    default:
        break;
    }
    return row;
}

} // namespace host
