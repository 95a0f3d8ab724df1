#pragma once

// A control made by a control library's CreateControl, destroyed (before the library is freed)
// when the object ends: how a control's tests drive the real DLL.

#include "qiro/Control.h"
#include "qiro/Gdi.h"

#include <string>

namespace qiro_testkit {

class LoadedControl {
public:
    LoadedControl(const std::wstring& libraryPath, qiro::ResourceLibrary* resources)
        : module_(libraryPath.c_str()), create_(module_.function<CreateControlFunction>("CreateControl"))
    {
        if (create_ != nullptr) control_ = create_(resources);
    }
    ~LoadedControl()
    {
        if (control_ != nullptr) control_->Destroy();
    }
    LoadedControl(const LoadedControl&) = delete;
    LoadedControl& operator=(const LoadedControl&) = delete;

    // Null when the library did not load, has no CreateControl or gave no control.
    qiro::Control* get() const { return control_; }
    qiro::Control* operator->() const { return control_; }
    explicit operator bool() const { return control_ != nullptr; }
    HMODULE module() const { return module_.get(); }
    CreateControlFunction createControl() const { return create_; }

private:
    qiro::Module module_;
    CreateControlFunction create_ = nullptr;
    qiro::Control* control_ = nullptr;
};

} // namespace qiro_testkit
