/*
 * Each command keeps its current state next to the one last handed out: the setters create an
 * entry on first use, state falls back to a default State for unknown ids, and takeChanges
 * compares the two.
 */
#include "CommandStates.h"

namespace host {

void CommandStates::setEnabled(unsigned command, bool enabled) { entries_[command].current.enabled = enabled; }

void CommandStates::setChecked(unsigned command, bool checked) { entries_[command].current.checked = checked; }

CommandStates::State CommandStates::state(unsigned command) const
{
    const auto found = entries_.find(command);
    return found == entries_.end() ? State{} : found->second.current;
}

std::vector<std::pair<unsigned, CommandStates::State>> CommandStates::takeChanges()
{
    std::vector<std::pair<unsigned, State>> changes;
    for (auto& [command, entry] : entries_) {
        // A new entry is reported once, even when it still holds the default state.
        if (entry.everApplied && entry.applied == entry.current) continue;
        changes.emplace_back(command, entry.current);
        entry.applied = entry.current;
        entry.everApplied = true;
    }
    return changes;
}

} // namespace host
