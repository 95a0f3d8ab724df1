#include "ControlLibraryFile.h"

#include "SystemError.h"

#include <filesystem>
#include <system_error>

namespace render {

ControlLibraryFile OpenControlLibrary(const std::wstring& path)
{
    ControlLibraryFile file{qiro::Module(path.c_str())};
    // Read before anything else can set it again.
    const DWORD error = GetLastError();
    if (!file.module) {
        std::error_code ignored;
        const bool exists = std::filesystem::exists(std::filesystem::path(path), ignored);
        if (!exists) {
            file.problem = L"cannot load " + path + L": the file does not exist";
        } else {
            file.problem = L"cannot load " + path + L": " + SystemErrorText(error);
            // The file is there: what the system cannot find is a library it needs.
            if (error == ERROR_MOD_NOT_FOUND) file.problem += L"; a library it needs cannot be found";
        }
        return file;
    }
    file.create = file.module.function<CreateControlFunction>("CreateControl");
    if (file.create == nullptr) file.problem = L"no CreateControl in " + path;
    return file;
}

} // namespace render
