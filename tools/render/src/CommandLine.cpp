/*
 * Splits the process's own command line with CommandLineToArgvW and copies each argument after the
 * program name into owned strings; the holder class frees the system's array whichever way the
 * call ends.
 */
#include "CommandLine.h"

#include <windows.h>
#include <shellapi.h>

namespace render {

namespace {
// The array CommandLineToArgvW allocates; released with LocalFree.
class ArgumentArray {
public:
    ArgumentArray() : arguments_(CommandLineToArgvW(GetCommandLineW(), &count_)) {}
    ~ArgumentArray()
    {
        if (arguments_ != nullptr) LocalFree(arguments_);
    }
    ArgumentArray(const ArgumentArray&) = delete;
    ArgumentArray& operator=(const ArgumentArray&) = delete;
    wchar_t** get() const { return arguments_; }
    int count() const { return count_; }

private:
    // Declared before arguments_ so its zero is set first; the constructor's call then writes the
    // real count through &count_, which a reversed order would overwrite with 0.
    int count_ = 0;
    wchar_t** arguments_;
};
} // namespace

std::vector<std::wstring> ProgramArguments()
{
    const ArgumentArray arguments;
    std::vector<std::wstring> result;
    // Starting at 1 skips the program name; a failed split leaves a null array and so an empty
    // result.
    for (int i = 1; arguments.get() != nullptr && i < arguments.count(); ++i) result.emplace_back(arguments.get()[i]);
    return result;
}

} // namespace render
