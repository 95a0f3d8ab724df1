#include "MessageLoop.h"

namespace host {

int runMessageLoop(MessageLoopHooks* hooks)
{
    MSG message;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
            if (hooks != nullptr && hooks->preTranslateMessage(message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (hooks != nullptr) hooks->onIdle();
        // Returns at once when the idle hook left a message behind.
        WaitMessage();
    }
}

} // namespace host
