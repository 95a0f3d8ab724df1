#pragma once

// The message log as a plug-in receives it from the registry while its start runs. Every entry
// goes on to the "MessageLog" plug-in unchanged; the entries written while that start runs are
// also kept, so that a start that fails can say why on its start-up line (the message log is
// where the plug-ins give their reasons, and nobody reads it during the start).
//
// A plug-in may keep the pointer it was given and log through it later: the witness lives as
// long as the registry and passes on whatever it is given, keeping nothing outside a start.
// Entries may come from any thread.

#include "messagelog/MessageLog.h"
#include "qiro/Plugin.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class StartWitness final : public qiro::ServicePlugin<messagelog::MessageLog>, private messagelog::MessageLog {
public:
    // At most this many entries of one start are kept; the rest are only counted.
    static constexpr std::size_t keptEntries = 4;

    struct Told {
        std::vector<std::wstring> entries;
        std::size_t more = 0; // entries written beyond the kept ones
    };

    StartWitness() = default;
    ~StartWitness() = default;
    StartWitness(const StartWitness&) = delete;
    StartWitness& operator=(const StartWitness&) = delete;

    // The "MessageLog" plug-in the entries and every other call go on to.
    void serve(qiro::Plugin* messageLog);
    // Keeping starts empty when the plug-in's start begins and ends with it.
    void beginStart();
    Told endStart();

    // qiro::Plugin, passed on to the message log plug-in. Starting, stopping and releasing it
    // are the registry's own business: through here they do nothing.
    qiro::PluginInfo getInfo() override;
    bool start(qiro::Plugins*) override { return false; }
    void stop() override {}
    void release() override {}
    std::wstring getName() override;
    qiro::PluginVersion getVersion() override;
    void findAttributes(qiro::Search* search) const override;
    void findAttributes(qiro::Search* search) override;
    const qiro::Item* getRootItem() const override;
    qiro::Item* getRootItem() override;
    void selfTest(qiro::SelfTest* output, qiro::Plugins* plugins) override;
    void resumeFromHibernate() override;
    void prepareHibernate(int phase) override;
    messagelog::MessageLog* getService() override { return this; }

private:
    void log(const long& level, const std::wstring& source, const std::wstring& text) override;
    qiro::Plugin* target() const;

    mutable std::mutex mutex_;
    qiro::Plugin* messageLog_ = nullptr;
    bool keeping_ = false;
    Told told_;
};

// What a failed start's line adds after "(<n> ms)": ": " and the kept entries, each on one
// line, joined by "; ", then " (and <n> more in the message log)" when some were not kept;
// nothing when the plug-in wrote nothing.
std::wstring startFailureReason(const StartWitness::Told& told);

} // namespace host
