#pragma once

// Drops posted messages that would carry a pointer to a window of this thread (notifications,
// owner drawing, creation: see readsPointer). The system only ever sends them, so a posted one
// comes from another program; while the filter lives, every message loop of the thread, the
// menus' and dialogs' included, sees it as WM_NULL.

#include <windows.h>

namespace host {

class PostedPointerFilter {
public:
    // For the calling thread.
    PostedPointerFilter();
    ~PostedPointerFilter();
    PostedPointerFilter(const PostedPointerFilter&) = delete;
    PostedPointerFilter& operator=(const PostedPointerFilter&) = delete;
    bool installed() const { return hook_ != nullptr; }

private:
    HHOOK hook_;
};

} // namespace host
