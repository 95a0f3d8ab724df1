#pragma once

// A control library loaded, its control created and brought into the state a scene file
// describes (every parameter and Initialise applied, nothing drawn), for timing its Draw.

#include "Scene.h"
#include "qiro/Control.h"
#include "qiro/Gdi.h"

#include <functional>
#include <string>

namespace benchmark {

// Changes a scene's parameter step before it is applied (the long-list runs stretch lists).
using StepAdjustment = std::function<void(render::SetStep&)>;

class SceneControl {
public:
    // Throws std::runtime_error naming what failed: the scene, the library or the control.
    SceneControl(const std::wstring& library, const std::wstring& sceneFile, qiro::ResourceLibrary& resources,
                 const StepAdjustment& adjust = {});
    ~SceneControl();
    SceneControl(const SceneControl&) = delete;
    SceneControl& operator=(const SceneControl&) = delete;

    qiro::Control& control() const { return *control_; }
    HMODULE module() const { return module_.get(); }
    int width() const { return scene_.width; }
    int height() const { return scene_.height; }
    // The library's file name without its folder.
    std::string name() const;

private:
    std::wstring library_;
    render::Scene scene_;
    qiro::Module module_;
    qiro::Control* control_ = nullptr;
};

} // namespace benchmark
