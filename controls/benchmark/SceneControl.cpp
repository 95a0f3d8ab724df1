/*
 * Loads a control library and creates its control through the exported CreateControl with the
 * given resource library. It then replays the scene file's steps in order: each SetStep is
 * applied, after the optional adjustment on a copy, and each InitialiseStep initialises the
 * control at the scene's size. The destructor hands the control back with Destroy.
 */
#include "SceneControl.h"

#include "Apply.h"
#include "SceneFile.h"
#include "qiro/Text.h"

#include <stdexcept>
#include <variant>

namespace benchmark {

SceneControl::SceneControl(const std::wstring& library, const std::wstring& sceneFile,
                           qiro::ResourceLibrary& resources, const StepAdjustment& adjust)
    : library_(library), scene_(render::ReadSceneFile(sceneFile)), module_(library.c_str())
{
    const auto create = module_.function<CreateControlFunction>("CreateControl");
    if (create == nullptr) {
        throw std::runtime_error(qiro::narrow(library) + ": no CreateControl (error " +
                                 std::to_string(GetLastError()) + ")");
    }
    control_ = create(&resources);
    if (control_ == nullptr) throw std::runtime_error(qiro::narrow(library) + ": CreateControl gave no control");
    for (const render::Step& step : scene_.steps) {
        if (const auto* set = std::get_if<render::SetStep>(&step)) {
            if (adjust) {
                // Adjusting a copy leaves scene_ as read.
                render::SetStep adjusted = *set;
                adjust(adjusted);
                render::Apply(*control_, adjusted);
            } else {
                render::Apply(*control_, *set);
            }
        }
        if (std::holds_alternative<render::InitialiseStep>(step)) control_->Initialise(scene_.width, scene_.height);
    }
}

SceneControl::~SceneControl()
{
    // The body runs before module_ is destroyed, so Destroy is called while the library is still
    // loaded.
    if (control_ != nullptr) control_->Destroy();
}

std::string SceneControl::name() const
{
    const std::string path = qiro::narrow(library_);
    // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path comes
    // back.
    return path.substr(path.find_last_of("\\/") + 1);
}

} // namespace benchmark
