#pragma once

// A stand-in plug-in DLL of the built installation, loaded for one test: its GetPlugin object,
// released and the library freed at the end.

#include "qiro/Plugin.h"
#include "qiro_test/paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace model_test {

class LoadedPlugin {
public:
    // `fileName` below the installation's bin_release folder.
    explicit LoadedPlugin(const std::wstring& fileName)
        : module_(LoadLibraryW((qiro_test::programDirectory() + L"\\bin_release\\" + fileName).c_str()))
    {
        if (module_ == nullptr) {
            ADD_FAILURE() << "LoadLibrary error " << GetLastError();
            return;
        }
        using GetPluginFunction = qiro::Plugin* (*)(qiro::Plugin**);
        const auto getPlugin = reinterpret_cast<GetPluginFunction>(GetProcAddress(module_, "GetPlugin"));
        if (getPlugin == nullptr) {
            ADD_FAILURE() << "no GetPlugin export";
            return;
        }
        plugin_ = getPlugin(nullptr);
    }

    ~LoadedPlugin()
    {
        if (plugin_ != nullptr) plugin_->release();
        if (module_ != nullptr) FreeLibrary(module_);
    }

    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    qiro::Plugin* get() const { return plugin_; }

    template <class Service>
    Service* service() const
    {
        return static_cast<qiro::ServicePlugin<Service>*>(plugin_)->getService();
    }

private:
    HMODULE module_;
    qiro::Plugin* plugin_ = nullptr;
};

} // namespace model_test
