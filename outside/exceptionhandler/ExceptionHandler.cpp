// Stand-in crash handler: records a description, the call stack at creation and the process's
// modules, so that crash reports have something real to show.

#include "exceptionhandler/ExceptionHandler.h"

#include <windows.h>
#include <psapi.h>

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace exceptionhandler {

ExceptionHandler::~ExceptionHandler() = default;

namespace {

std::atomic<long> g_liveRecords{0};

std::wstring widenBytes(const char* text)
{
    std::wstring result;
    for (; text != nullptr && *text != '\0'; ++text) result.push_back(static_cast<unsigned char>(*text));
    return result;
}

std::wstring demangle(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::wstring result = widenBytes(status == 0 && readable != nullptr ? readable : name);
    std::free(readable);
    return result;
}

std::wstring hexAddress(std::uint64_t address)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%016llX", static_cast<unsigned long long>(address));
    return text;
}

std::vector<ModuleInfo> loadedModules()
{
    std::vector<ModuleInfo> modules;
    HANDLE process = GetCurrentProcess();
    DWORD needed = 0;
    std::vector<HMODULE> handles(256);
    if (!EnumProcessModules(process, handles.data(), static_cast<DWORD>(handles.size() * sizeof(HMODULE)), &needed)) {
        return modules;
    }
    if (needed > handles.size() * sizeof(HMODULE)) {
        handles.resize(needed / sizeof(HMODULE));
        if (!EnumProcessModules(process, handles.data(), static_cast<DWORD>(handles.size() * sizeof(HMODULE)),
                                &needed)) {
            return modules;
        }
    }
    handles.resize(needed / sizeof(HMODULE));
    for (HMODULE handle : handles) {
        ModuleInfo info;
        wchar_t name[MAX_PATH] = {};
        if (GetModuleFileNameW(handle, name, MAX_PATH) > 0) info.name = name;
        MODULEINFO details{};
        if (GetModuleInformation(process, handle, &details, sizeof(details))) {
            info.baseAddress = reinterpret_cast<std::uintptr_t>(details.lpBaseOfDll);
            info.size = details.SizeOfImage;
        }
        modules.push_back(std::move(info));
    }
    return modules;
}

// "module+offset" for an address, or the bare address when no module holds it.
std::wstring describeAddress(const void* address)
{
    HMODULE module = nullptr;
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(address), &module) &&
        module != nullptr) {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(module, path, MAX_PATH);
        std::wstring name = path;
        const auto slash = name.find_last_of(L"\\/");
        if (slash != std::wstring::npos) name = name.substr(slash + 1);
        const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
        wchar_t text[64];
        std::swprintf(text, 64, L"+0x%llX", static_cast<unsigned long long>(offset));
        return name + text;
    }
    return hexAddress(reinterpret_cast<std::uintptr_t>(address));
}

class ExceptionRecord final : public ExceptionHandler {
public:
    ExceptionRecord(std::wstring description, const void* faultAddress) : description_(std::move(description))
    {
        ++g_liveRecords;
        if (faultAddress != nullptr) stack_.push_back(describeAddress(faultAddress));
        void* frames[62] = {};
        // Skip this constructor and create().
        const USHORT count = CaptureStackBackTrace(2, 62, frames, nullptr);
        for (USHORT i = 0; i < count; ++i) stack_.push_back(describeAddress(frames[i]));
    }

    ~ExceptionRecord() override { --g_liveRecords; }
    ExceptionRecord(const ExceptionRecord&) = delete;
    ExceptionRecord& operator=(const ExceptionRecord&) = delete;

    std::wstring getFirstCallStackLine() override
    {
        next_ = 0;
        return getNextCallStackLine();
    }

    std::wstring getNextCallStackLine() override
    {
        if (next_ >= stack_.size()) return std::wstring();
        return stack_[next_++];
    }

    std::wstring getDescription() override { return description_; }

    std::vector<ModuleInfo> getModules() override { return loadedModules(); }

private:
    std::wstring description_;
    std::vector<std::wstring> stack_;
    std::size_t next_ = 0;
};

} // namespace

long liveRecordCount()
{
    return g_liveRecords.load();
}

std::unique_ptr<ExceptionHandler> ExceptionHandler::create(const std::type_info& type, const std::wstring& message)
{
    try {
        return std::make_unique<ExceptionRecord>(demangle(type.name()) + L": " + message, nullptr);
    } catch (...) {
        return nullptr;
    }
}

std::unique_ptr<ExceptionHandler> ExceptionHandler::create(_EXCEPTION_POINTERS* exceptionPointers)
{
    try {
        std::wstring description = L"Unhandled exception";
        const void* address = nullptr;
        if (exceptionPointers != nullptr && exceptionPointers->ExceptionRecord != nullptr) {
            const EXCEPTION_RECORD& record = *exceptionPointers->ExceptionRecord;
            wchar_t text[96];
            std::swprintf(text, 96, L" 0x%08lX at ", static_cast<unsigned long>(record.ExceptionCode));
            address = record.ExceptionAddress;
            description += text + describeAddress(address);
        }
        return std::make_unique<ExceptionRecord>(description, address);
    } catch (...) {
        return nullptr;
    }
}

} // namespace exceptionhandler
