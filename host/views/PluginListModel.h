#pragma once

// What the plug-in list shows: one row per registered plug-in with its state, load time,
// version, base address and load order, built from the plug-in manager's notifications. The
// window copies the rows into its list-view control; everything here is free of windows.

#include "qiro/PluginRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum PluginListColumn : int {
    ColumnName = 0,
    ColumnStatus = 1,
    ColumnLoadTime = 2,
    ColumnVersion = 3,
    ColumnBaseAddress = 4,
    ColumnLoadOrder = 5,
    PluginListColumnCount = 6,
};

extern const wchar_t* const pluginListHeaders[PluginListColumnCount];

// One notification of the plug-in manager as the sink hands it to the window.
struct PluginEvent {
    enum Kind : int { ModuleLoaded, Starting, StateChanged, StartFinished, Stopping, AllStarted };
    Kind kind = StateChanged;
    std::wstring name;
    int state = 0;
    qiro::PluginVersion version;
    std::uintptr_t module = 0;
    // StartFinished: the start's duration (capped), none when its start was never reported.
    std::optional<int> milliseconds;
    int loadOrder = 0; // StartFinished: 1 for the first start that finished
};

// "1.2.3.4 (Release)" or "... (Debug)".
std::wstring pluginVersionText(const qiro::PluginVersion& version);
// "0x" and the address in hexadecimal with as many digits as it needs.
std::wstring baseAddressText(std::uintptr_t address);
std::wstring loadTimeText(int milliseconds);
// "Load Time (n s)" with the whole seconds of the running total.
std::wstring loadTimeHeaderText(std::int64_t totalMilliseconds);
// A start's duration as the list shows it: at most 65535 ms.
int cappedMilliseconds(std::uint64_t elapsed);
// Sorting by a column: both texts beginning with a number compare by number, else as wide
// texts (ordinal); negative, zero or positive. At most 49 characters of each take part.
int compareCellTexts(const std::wstring& first, const std::wstring& second);

// The start timing the sink keeps between pluginStarting and pluginStartFinished.
class StartTiming {
public:
    void starting(const std::wstring& name, std::uint64_t now);
    struct Finished {
        std::optional<int> milliseconds;
        int loadOrder;
    };
    // A finish for a name whose start was not reported (a refused start) has no duration.
    Finished finished(const std::wstring& name, std::uint64_t now);

private:
    std::wstring startingName_;
    std::uint64_t startTick_ = 0;
    bool startOpen_ = false;
    std::uint16_t finishedCount_ = 0;
};

// A column the list sizes after applying a notification: to its cells only, or to its cells
// and its header.
struct ColumnFit {
    int column;
    bool withHeader;
    bool operator==(const ColumnFit& other) const { return column == other.column && withHeader == other.withHeader; }
};
// Which columns a notification sizes: a new row sizes the name and the version, a state record
// the status (a start's end does not), and every load time set sizes the load time to its
// header and cells. The other columns keep their width from creation.
std::vector<ColumnFit> columnsToFit(PluginEvent::Kind kind);

class PluginListModel {
public:
    struct Row {
        std::wstring cells[PluginListColumnCount];
        const std::wstring& name() const { return cells[ColumnName]; }
    };

    // Applies one notification; the row it changed, or null when its name has no row (dropped).
    const Row* apply(const PluginEvent& event);

    const std::vector<Row>& rows() const { return rows_; }
    const Row* find(const std::wstring& name) const;
    std::wstring loadTimeHeader() const { return loadTimeHeaderText(totalMilliseconds_); }
    bool allStarted() const { return allStarted_; }

private:
    Row* findRow(const std::wstring& name);
    void setLoadTime(Row& row, int milliseconds);

    std::vector<Row> rows_;
    std::int64_t totalMilliseconds_ = 0;
    bool allStarted_ = false;
};

} // namespace host
