#pragma once

// The enabled and checked states of menu commands, kept apart from the menus that show them:
// handlers change an entry, and the states reach the menus when the thread is idle or a menu
// is about to open. Only what changed since it was last applied is handed out again.

#include <map>
#include <utility>
#include <vector>

namespace host {

class CommandStates {
public:
    struct State {
        bool enabled = true;
        bool checked = false;
        bool operator==(const State&) const = default;
    };

    void setEnabled(unsigned command, bool enabled);
    void setChecked(unsigned command, bool checked);
    // An unknown command is enabled and not checked.
    State state(unsigned command) const;

    // The entries whose state differs from the one last handed out (or that were never handed
    // out), by command id; they count as applied afterwards.
    std::vector<std::pair<unsigned, State>> takeChanges();

private:
    struct Entry {
        State current;
        State applied;
        bool everApplied = false;
    };
    std::map<unsigned, Entry> entries_;
};

} // namespace host
