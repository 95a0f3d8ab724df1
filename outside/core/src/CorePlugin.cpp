/*
 * Start builds the root item "Core" holding the long attribute RestartCore at 0.
 */
#include "core_standin/CorePlugin.h"

namespace core {

bool CorePlugin::start(qiro::Plugins*)
{
    return buildRoot("Core", [](model::ItemImpl& core) { core.addAttribute("RestartCore", 0L); });
}

} // namespace core
