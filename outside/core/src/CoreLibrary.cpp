// QiroCore.dll: the "Core" stand-in as a plug-in of the host.

#include "core_standin/CorePlugin.h"

QIRO_PLUGIN_LIBRARY(core::CorePlugin)
