#pragma once

// The library side of the plug-in contract, written once for every plug-in: the library-global
// plug-in object behind `GetPlugin`, `release`, the module handle recorded by `DllMain`, and a
// base class with the operations most plug-ins share.

#include "qiro/ModuleVersion.h"
#include "qiro/Plugin.h"

#include <new>

namespace qiro {

// The module handle of the library this code is linked into (set by DllMain); null in a program.
HINSTANCE__* libraryModule();
void setLibraryModule(HINSTANCE__* module);

// The version of the library's own file, with build kind Release.
PluginVersion libraryVersion();

// Writes a line to the debugger output.
void debugOutput(const std::wstring& text);

// The one plug-in object of a library, created on the first GetPlugin and deleted by release.
template <class PluginType>
class PluginLibrary {
public:
    static Plugin* get(Plugin** out)
    {
        if (object_ == nullptr) object_ = new PluginType();
        if (out != nullptr) *out = object_;
        return object_;
    }

    static void release()
    {
        PluginType* doomed = object_;
        object_ = nullptr;
        delete doomed;
    }

    static PluginType* current() { return object_; }

private:
    static inline PluginType* object_ = nullptr;
};

// Shared operations of a plug-in without attributes, model or self test. `Interface` is
// qiro::Plugin or a service interface derived from it.
template <class Interface, class Derived>
class PluginImpl : public Interface {
public:
    void release() override { PluginLibrary<Derived>::release(); }
    PluginVersion getVersion() override { return libraryVersion(); }
    void findAttributes(Search* search) const override { throwIfSearchContinues(search); }
    void findAttributes(Search* search) override { throwIfSearchContinues(search); }
    const Item* getRootItem() const override { return nullptr; }
    Item* getRootItem() override { return nullptr; }
    void selfTest(SelfTest*, Plugins*) override {}
    void resumeFromHibernate() override {}
    void prepareHibernate(int) override {}

protected:
    ~PluginImpl() = default;
};

} // namespace qiro

// Defines the exports of a plug-in library whose plug-in class is `PluginType`: GetPlugin and
// the DllMain that records the module handle. Nothing escapes GetPlugin: a failed construction
// gives null.
#define QIRO_PLUGIN_LIBRARY(PluginType)                                                                  \
    extern "C" __declspec(dllexport) qiro::Plugin* GetPlugin(qiro::Plugin** out)                         \
    {                                                                                                    \
        try {                                                                                            \
            return qiro::PluginLibrary<PluginType>::get(out);                                            \
        } catch (...) {                                                                                  \
            qiro::debugOutput(L"GetPlugin: creating the plug-in object failed");                       \
            if (out != nullptr) *out = nullptr;                                                          \
            return nullptr;                                                                              \
        }                                                                                                \
    }                                                                                                    \
    extern "C" int __stdcall DllMain(HINSTANCE__* module, unsigned long, void*)                          \
    {                                                                                                    \
        qiro::setLibraryModule(module);                                                                  \
        return 1;                                                                                        \
    }
