#pragma once

// Calls another thread asks the main thread to run (loading a plug-in from the user-interface
// thread): the request waits in a table, the thread message carries its key, and the asking
// thread keeps pumping its own messages until the call is done or the main loop has ended.

#include "HostPlatform.h"
#include "RequestTable.h"

#include <atomic>
#include <memory>

namespace host {

class MainThreadCalls final : public MainThreadRunner {
public:
    explicit MainThreadCalls(unsigned long mainThreadId) : mainThreadId_(mainThreadId) {}

    void runOnMainThread(const std::function<void()>& work) override;

    // On the main thread, for MessageMainThreadCall; an unknown key is ignored.
    void runRequest(std::uintptr_t key);
    // The main loop has ended: waiting callers return, later requests are not run.
    void close();

private:
    struct Call;
    unsigned long mainThreadId_;
    std::atomic<bool> closed_{false};
    RequestTable<std::shared_ptr<Call>> calls_;
};

// Plug-in names carried by WM_USER+1, +3 and +4: the sender adds the name and posts the key.
RequestTable<std::wstring>& pluginNameRequests();

} // namespace host
