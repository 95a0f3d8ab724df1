#pragma once

// The crash-handler library's record of an exception: its description, the call stack at the
// moment it was made and the modules of the process. Made either when a framework exception is
// constructed (from its type and message) or by the unhandled-exception filter.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

struct _EXCEPTION_POINTERS;

#if defined(QIRO_BUILDING_EXCEPTIONHANDLER)
#define QIRO_EXCEPTIONHANDLER_API __declspec(dllexport)
#else
#define QIRO_EXCEPTIONHANDLER_API __declspec(dllimport)
#endif

namespace exceptionhandler {

struct ModuleInfo {
    std::wstring name;
    std::uint64_t baseAddress = 0;
    std::uint32_t size = 0;
};

class QIRO_EXCEPTIONHANDLER_API ExceptionHandler {
public:
    virtual ~ExceptionHandler();
    // Lines of the call stack, innermost first; an empty line ends the stack.
    virtual std::wstring getFirstCallStackLine() = 0;
    virtual std::wstring getNextCallStackLine() = 0;
    virtual std::wstring getDescription() = 0;
    virtual std::vector<ModuleInfo> getModules() = 0;

    // Both may return null (for example when memory is short); never throw for a bad argument.
    static std::unique_ptr<ExceptionHandler> create(const std::type_info& type, const std::wstring& message);
    static std::unique_ptr<ExceptionHandler> create(_EXCEPTION_POINTERS* exceptionPointers);
};

// How many records exist right now; lets tests prove each record is deleted exactly once.
QIRO_EXCEPTIONHANDLER_API long liveRecordCount();

} // namespace exceptionhandler
