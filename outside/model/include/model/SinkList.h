#pragma once

// The sinks registered on one attribute or collection. Notifications walk a snapshot taken when
// they begin, in registration order, and skip every sink removed meanwhile; a sink added during
// a notification is first told of the next change.

#include <cstdint>
#include <memory>
#include <vector>

namespace model {

template <class Sink>
class SinkList {
public:
    SinkList() : state_(std::make_shared<State>()) {}
    SinkList(const SinkList&) = delete;
    SinkList& operator=(const SinkList&) = delete;
    // A notification still running holds the state; it sees the list emptied and stops.
    ~SinkList() { state_->entries.clear(); }

    // A null sink is ignored. A sink added twice is told twice and must be removed twice.
    void add(Sink* sink)
    {
        if (sink != nullptr) state_->entries.push_back({sink, ++state_->lastId});
    }

    // Removes the earliest registration of `sink`; an unknown sink changes nothing.
    void remove(Sink* sink)
    {
        auto& entries = state_->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->sink == sink) {
                entries.erase(it);
                return;
            }
        }
    }

    std::size_t size() const { return state_->entries.size(); }

    template <class Call>
    void forEach(Call&& call) const
    {
        const std::shared_ptr<State> state = state_;
        const std::vector<Entry> snapshot = state->entries;
        for (const Entry& entry : snapshot) {
            if (state->registered(entry.id)) call(entry.sink);
        }
    }

private:
    struct Entry {
        Sink* sink;
        std::uint64_t id;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
        bool registered(std::uint64_t id) const
        {
            for (const Entry& entry : entries) {
                if (entry.id == id) return true;
            }
            return false;
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace model
