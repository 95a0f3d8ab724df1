// Stand-in crash handler: records a description, the call stack (at creation, or the failing
// thread's when the exception's context is given) and the process's modules, so that crash
// reports have something real to show.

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

// Number of ExceptionRecord objects alive: the constructor raises it, the destructor lowers it,
// and liveRecordCount reads it.
std::atomic<long> g_liveRecords{0};

// Widens each byte to one wchar_t through unsigned char, so bytes above 0x7F do not turn negative.
// Multibyte sequences become several characters, and a null pointer gives an empty string.
std::wstring widenBytes(const char* text)
{
    std::wstring result;
    for (; text != nullptr && *text != '\0'; ++text) result.push_back(static_cast<unsigned char>(*text));
    return result;
}

std::wstring demangle(const char* name)
{
    int status = 0;
    // A nonzero status or a null result falls back to the raw name; std::free accepts the null
    // result too.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::wstring result = widenBytes(status == 0 && readable != nullptr ? readable : name);
    std::free(readable);
    return result;
}

std::wstring hexAddress(std::uint64_t address)
{
    wchar_t text[32];
    // Zero-padded to 16 uppercase hex digits.
    std::swprintf(text, 32, L"%016llX", static_cast<unsigned long long>(address));
    return text;
}

// Asks first with room for 256 handles and grows and asks again if `needed` reports more. It then
// trims to `needed`, so 80 bytes of 8-byte handles leave 10. A failed enumeration gives an empty
// list, and a module whose name or details cannot be read keeps its default fields.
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
    // UNCHANGED_REFCOUNT leaves the module's load count alone, so nothing has to be released
    // afterwards.
    if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           static_cast<LPCWSTR>(address), &module) &&
        module != nullptr) {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(module, path, MAX_PATH);
        std::wstring name = path;
        const auto slash = name.find_last_of(L"\\/");
        if (slash != std::wstring::npos) name = name.substr(slash + 1);
        // The handle is the module's base address, so the difference is the offset: an address
        // 0x1A40 past the base gives "name.dll+0x1A40".
        const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module);
        wchar_t text[64];
        std::swprintf(text, 64, L"+0x%llX", static_cast<unsigned long long>(offset));
        return name + text;
    }
    return hexAddress(reinterpret_cast<std::uintptr_t>(address));
}

// Caps both stack walks.
constexpr USHORT mostFrames = 62;

// The frames from a thread's context, innermost first. Made while that thread waits in its
// crash handler (or on that thread itself), so its stack stays as it was; a frame whose return
// address cannot be read ends the walk.
std::vector<const void*> framesFrom(const CONTEXT& start)
{
    std::vector<const void*> frames;
    CONTEXT context = start;
    // Stops at the cap or when the instruction pointer is zero.
    while (frames.size() < mostFrames && context.Rip != 0) {
        frames.push_back(reinterpret_cast<const void*>(context.Rip));
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (function != nullptr) {
            void* handlerData = nullptr;
            DWORD64 establisherFrame = 0;
            // With unwind data for Rip, the context is rewritten to the caller's registers, Rip
            // included, and the walk goes on from there.
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, function, &context, &handlerData,
                             &establisherFrame, nullptr);
            continue;
        }
        // A function without unwind data keeps its return address on top of the stack.
        MEMORY_BASIC_INFORMATION memory{};
        // The top of the stack is read only when its page is committed and readable or writable.
        // Otherwise the walk stops instead of reading memory that is not there.
        if (VirtualQuery(reinterpret_cast<const void*>(context.Rsp), &memory, sizeof memory) == 0 ||
            memory.State != MEM_COMMIT || (memory.Protect & (PAGE_READWRITE | PAGE_READONLY)) == 0)
            break;
        // Pops the return address into Rip and moves Rsp past its 8 bytes.
        context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
        context.Rsp += sizeof(DWORD64);
    }
    return frames;
}

// The calling thread's frames, without the `skipped` innermost ones.
__attribute__((noinline)) std::vector<const void*> framesHere(USHORT skipped)
{
    void* frames[mostFrames] = {};
    // The +1 also drops framesHere's own frame; noinline keeps that frame real, so the count
    // skipped is right.
    const USHORT count = CaptureStackBackTrace(skipped + 1, mostFrames, frames, nullptr);
    return std::vector<const void*>(frames, frames + count);
}

class ExceptionRecord final : public ExceptionHandler {
public:
    // Each frame is turned into its text once, at creation, while the modules are still loaded.
    ExceptionRecord(std::wstring description, const std::vector<const void*>& frames)
        : description_(std::move(description))
    {
        ++g_liveRecords;
        for (const void* frame : frames) stack_.push_back(describeAddress(frame));
    }

    ~ExceptionRecord() override { --g_liveRecords; }
    ExceptionRecord(const ExceptionRecord&) = delete;
    ExceptionRecord& operator=(const ExceptionRecord&) = delete;

    std::wstring getFirstCallStackLine() override
    {
        // Rewinds the cursor, so the stack can be read again from the top.
        next_ = 0;
        return getNextCallStackLine();
    }

    std::wstring getNextCallStackLine() override
    {
        // An empty string past the last line is how callers know the stack has ended.
        if (next_ >= stack_.size()) return std::wstring();
        return stack_[next_++];
    }

    std::wstring getDescription() override { return description_; }

    // The modules are listed anew on each call, not at creation.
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
        // Without create() itself.
        return std::make_unique<ExceptionRecord>(demangle(type.name()) + L": " + message, framesHere(1));
    } catch (...) {
        // Any exception while building the record, for example a failed allocation, gives nullptr
        // instead of leaving create.
        return nullptr;
    }
}

std::unique_ptr<ExceptionHandler> ExceptionHandler::create(_EXCEPTION_POINTERS* exceptionPointers)
{
    try {
        std::wstring description = L"Unhandled exception";
        std::vector<const void*> frames;
        if (exceptionPointers != nullptr && exceptionPointers->ExceptionRecord != nullptr) {
            const EXCEPTION_RECORD& record = *exceptionPointers->ExceptionRecord;
            wchar_t text[96];
            // Code 0xC0000005 gives " 0xC0000005 at ", followed by the module+offset of the
            // failing address.
            std::swprintf(text, 96, L" 0x%08lX at ", static_cast<unsigned long>(record.ExceptionCode));
            description += text + describeAddress(record.ExceptionAddress);
            // When a context follows, the walk below replaces these frames, and its first frame is
            // the context's Rip.
            frames.push_back(record.ExceptionAddress);
        }
        // The failing thread's stack when its context is known (the record may be made on
        // another thread), else the stack here.
        const CONTEXT* context = exceptionPointers != nullptr ? exceptionPointers->ContextRecord : nullptr;
        if (context != nullptr && context->Rip != 0) {
            frames = framesFrom(*context);
        } else {
            // Skips create itself; these frames follow the exception address.
            const std::vector<const void*> here = framesHere(1);
            frames.insert(frames.end(), here.begin(), here.end());
        }
        return std::make_unique<ExceptionRecord>(description, frames);
    } catch (...) {
        return nullptr;
    }
}

} // namespace exceptionhandler
