/*
 * UniqueHandle is a move-only owner of one OS handle; its traits give the empty value and the
 * release call, and each alias pairs a kind of handle with its own call. reset closes only a value
 * that differs from the empty one, so an empty owner never calls the release function, and release
 * gives the value up without closing it. Kernel handles, libraries, windows and registry keys
 * count nullptr as empty. File and search handles count INVALID_HANDLE_VALUE as empty, which is
 * what a failed CreateFileW or FindFirstFileW returns.
 */
#pragma once

// Owners of the few OS handles the host holds; each releases with the call matching its
// acquisition.

#include <windows.h>

#include <utility>

namespace host {

template <class Traits>
class UniqueHandle {
public:
    using Value = typename Traits::Value;
    UniqueHandle() = default;
    explicit UniqueHandle(Value value) : value_(value) {}
    ~UniqueHandle() { reset(); }
    // The moved-from owner is left empty, so its destructor closes nothing.
    UniqueHandle(UniqueHandle&& other) noexcept : value_(std::exchange(other.value_, Traits::invalid())) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        // Without this check, moving an owner into itself would close the handle and then keep the
        // closed value.
        if (this != &other) {
            reset();
            value_ = std::exchange(other.value_, Traits::invalid());
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Value get() const { return value_; }
    explicit operator bool() const { return value_ != Traits::invalid(); }
    void reset(Value value = Traits::invalid())
    {
        // The old value is closed before the new one is stored; a default argument simply empties
        // the owner.
        if (value_ != Traits::invalid()) Traits::close(value_);
        value_ = value;
    }
    Value release() { return std::exchange(value_, Traits::invalid()); }

private:
    Value value_ = Traits::invalid();
};

struct KernelHandleTraits {
    using Value = HANDLE;
    static Value invalid() { return nullptr; }
    static void close(Value value) { CloseHandle(value); }
};

// CreateFileW reports failure as INVALID_HANDLE_VALUE rather than nullptr, hence traits separate
// from KernelHandleTraits even though both close with CloseHandle.
struct FileHandleTraits {
    using Value = HANDLE;
    static Value invalid() { return INVALID_HANDLE_VALUE; }
    static void close(Value value) { CloseHandle(value); }
};

struct FindHandleTraits {
    using Value = HANDLE;
    static Value invalid() { return INVALID_HANDLE_VALUE; }
    static void close(Value value) { FindClose(value); }
};

struct LibraryTraits {
    using Value = HMODULE;
    static Value invalid() { return nullptr; }
    static void close(Value value) { FreeLibrary(value); }
};

struct WindowTraits {
    using Value = HWND;
    static Value invalid() { return nullptr; }
    static void close(Value value) { DestroyWindow(value); }
};

struct RegistryKeyTraits {
    using Value = HKEY;
    static Value invalid() { return nullptr; }
    static void close(Value key) { RegCloseKey(key); }
};

using KernelHandle = UniqueHandle<KernelHandleTraits>;
using FileHandle = UniqueHandle<FileHandleTraits>;
using FindHandle = UniqueHandle<FindHandleTraits>;
using Library = UniqueHandle<LibraryTraits>;
using Window = UniqueHandle<WindowTraits>;
using RegistryKey = UniqueHandle<RegistryKeyTraits>;

// A key below HKEY_LOCAL_MACHINE opened with only the access asked for; empty when it cannot open.
inline RegistryKey openMachineKey(const wchar_t* path, REGSAM access)
{
    HKEY key = nullptr;
    return RegistryKey(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

} // namespace host
