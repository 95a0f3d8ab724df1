#include "TimeoutSerial.h"

#include <windows.h>

#include <atomic>

namespace signaling {

namespace {

class MappingHandle {
public:
    explicit MappingHandle(HANDLE handle) : handle_(handle) {}
    ~MappingHandle()
    {
        if (handle_ != nullptr) CloseHandle(handle_);
    }
    MappingHandle(const MappingHandle&) = delete;
    MappingHandle& operator=(const MappingHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

class MappedView {
public:
    explicit MappedView(void* view) : view_(view) {}
    ~MappedView()
    {
        if (view_ != nullptr) UnmapViewOfFile(view_);
    }
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;
    void* get() const { return view_; }

private:
    void* view_;
};

// The process's counter, mapped into this library while it is loaded. A named mapping lasts as
// long as one handle to it is open; the library that makes it therefore leaves one duplicate
// handle open until the process ends, so that the value outlives every unload of the library.
class SharedCounter {
public:
    SharedCounter() : mapping_(openOrMake(made_)), view_(mapView(mapping_.get()))
    {
        if (!made_) return;
        HANDLE keptForTheProcess = nullptr;
        DuplicateHandle(GetCurrentProcess(), mapping_.get(), GetCurrentProcess(), &keptForTheProcess, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
    }

    // Null when the system could not make or map the value.
    volatile LONG64* value() const { return static_cast<volatile LONG64*>(view_.get()); }

private:
    static HANDLE openOrMake(bool& made)
    {
        const std::wstring name = timeoutSerialCounterName(GetCurrentProcessId());
        HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(std::uint64_t),
                                            name.c_str());
        made = mapping != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
        return mapping;
    }

    static void* mapView(HANDLE mapping)
    {
        return mapping != nullptr ? MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(std::uint64_t)) : nullptr;
    }

    bool made_ = false;
    MappingHandle mapping_;
    MappedView view_;
};

// Without the shared value (the system is out of resources) the library counts on its own,
// from the performance counter, so that a later load still starts above an earlier one's serials.
std::uint64_t fallbackSerial()
{
    static std::atomic<std::uint64_t> counter = [] {
        LARGE_INTEGER now = {};
        QueryPerformanceCounter(&now);
        return static_cast<std::uint64_t>(now.QuadPart);
    }();
    return ++counter;
}

} // namespace

std::wstring timeoutSerialCounterName(unsigned long processId)
{
    return L"Local\\QiroSignalingTimeoutSerial." + std::to_wstring(processId);
}

std::uint64_t nextTimeoutSerial()
{
    static const SharedCounter counter;
    std::uint64_t serial = 0;
    if (volatile LONG64* value = counter.value()) {
        serial = static_cast<std::uint64_t>(InterlockedIncrement64(value));
    } else {
        serial = fallbackSerial();
    }
    return serial == 0 ? nextTimeoutSerial() : serial;
}

} // namespace signaling
