/*
 * Asks WMI whether one logical disk's VolumeDirty flag is set, and returns Clean, Dirty or Failed
 * with the failing HRESULT, writing one line to the debugger output in every case. checkDisk takes
 * its steps in a fixed order: join a COM apartment, set process security once, create the locator,
 * connect to root\CIMV2, set the proxy blanket, fetch Win32_LogicalDisk by DeviceID, then read the
 * property. Each step depends on the one before it, so the first failure returns at once. Small
 * owning wrappers free interface pointers, BSTRs and the apartment on every return path.
 */
#include "DiskCheck.h"

#include <windows.h>
#include <objbase.h>
#include <wbemidl.h>

#include <cwchar>
#include <mutex>

namespace host::log {

namespace {

// Owns one reference. out() gives a creating call the slot to fill, and the deleted copy keeps
// Release to exactly once.
template <class Interface>
class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (pointer_ != nullptr) pointer_->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface* get() const { return pointer_; }
    Interface** out() { return &pointer_; }

private:
    Interface* pointer_ = nullptr;
};

class Apartment {
public:
    // The result is kept so that only a successful CoInitializeEx is balanced with CoUninitialize.
    // RPC_E_CHANGED_MODE counts as a failure, so it is never balanced.
    Apartment() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~Apartment()
    {
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

class Bstr {
public:
    explicit Bstr(const std::wstring& text) : text_(SysAllocString(text.c_str())) {}
    ~Bstr() { SysFreeString(text_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    BSTR get() const { return text_; }

private:
    BSTR text_;
};

// Process security is set once; a later call's "too late" means it is already set.
HRESULT setProcessSecurityOnce()
{
    // The first caller's result is stored for every later call.
    static std::once_flag once;
    static HRESULT result = S_OK;
    std::call_once(once, [] {
        result = CoInitializeSecurity(nullptr, -1, nullptr, nullptr, RPC_C_AUTHN_LEVEL_DEFAULT,
                                      RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE, nullptr);
        // RPC_E_TOO_LATE means security was already set for the process, so COM calls can go
        // ahead.
        if (result == RPC_E_TOO_LATE) result = S_OK;
    });
    return result;
}

DiskCheck failed(const wchar_t* text, HRESULT result)
{
    wchar_t code[16];
    // Appends the code in hex without leading zeros, to follow the caller's text that ends in
    // "0x". Sixteen wide characters fit the eight digits a 32-bit code needs.
    std::swprintf(code, std::size(code), L"%lx", static_cast<unsigned long>(result));
    std::wstring line = std::wstring(text) + code;
    wchar_t* message = nullptr;
    // If the system has text for the code, it is added after a space.
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes the buffer the caller's to release with LocalFree.
    if (FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&message), 0,
                       nullptr) != 0 &&
        message != nullptr) {
        line += L" ";
        line += message;
        LocalFree(message);
    }
    OutputDebugStringW(line.c_str());
    return DiskCheck{DiskState::Failed, static_cast<long>(result)};
}

} // namespace

DiskCheck checkDisk(const std::wstring& drive)
{
    const Apartment apartment;
    // RPC_E_CHANGED_MODE means the thread already belongs to another apartment. COM is still
    // usable there, so the check goes on.
    if (FAILED(apartment.result()) && apartment.result() != RPC_E_CHANGED_MODE)
        return failed(L"Failed to initialize COM library. Error code = 0x", apartment.result());
    if (const HRESULT security = setProcessSecurityOnce(); FAILED(security))
        return failed(L"Failed to initialize security. Error code = 0x", security);
    ComPointer<IWbemLocator> locator;
    HRESULT result = CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                                      reinterpret_cast<void**>(locator.out()));
    if (FAILED(result)) return failed(L"Failed to create IWbemLocator object. Error code = 0x", result);
    ComPointer<IWbemServices> services;
    const Bstr nameSpace(L"\\\\.\\root\\CIMV2");
    result = locator.get()->ConnectServer(nameSpace.get(), nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                          services.out());
    if (FAILED(result)) return failed(L"Could not connect. Error code = 0x", result);
    result = CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE, nullptr, RPC_C_AUTHN_LEVEL_CALL,
                               RPC_C_IMP_LEVEL_IMPERSONATE, nullptr, EOAC_NONE);
    if (FAILED(result)) return failed(L"Could not set proxy blanket. Error code = 0x", result);
    ComPointer<IWbemClassObject> disk;
    // Quotes the drive exactly as given; for example, "C:" gives Win32_LogicalDisk.DeviceID='C:'.
    const Bstr path(L"Win32_LogicalDisk.DeviceID='" + drive + L"'");
    result = services.get()->GetObject(path.get(), 0, nullptr, disk.out(), nullptr);
    // A call that succeeds but returns no object is reported as E_FAIL.
    if (FAILED(result) || disk.get() == nullptr)
        return failed(L"Could not get the logical disk. Error code = 0x", FAILED(result) ? result : E_FAIL);
    VARIANT dirty;
    VariantInit(&dirty);
    result = disk.get()->Get(L"VolumeDirty", 0, &dirty, nullptr, nullptr);
    // A value of any type other than VT_BOOL is reported as E_FAIL. The VARIANT is cleared before
    // every return.
    if (FAILED(result) || dirty.vt != VT_BOOL) {
        VariantClear(&dirty);
        return failed(L"Could not read VolumeDirty. Error code = 0x", FAILED(result) ? result : E_FAIL);
    }
    // Any value other than VARIANT_FALSE counts as dirty.
    const bool isDirty = dirty.boolVal != VARIANT_FALSE;
    VariantClear(&dirty);
    const std::wstring line = L"Disk Check of Partition : " + drive +
                              (isDirty ? L" Not OK ! ('dirty' flag is set)" : L"OK ('dirty' flag is not set)");
    OutputDebugStringW(line.c_str());
    // The code is 0 whenever the flag could be read.
    return DiskCheck{isDirty ? DiskState::Dirty : DiskState::Clean, 0};
}

} // namespace host::log
