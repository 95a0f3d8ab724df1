// QiroGraphicalUI.dll: the "GraphicalUI" stand-in as a plug-in of the host.

#include "graphicalui_standin/GraphicalUIPlugin.h"

QIRO_PLUGIN_LIBRARY(graphicalui::GraphicalUIPlugin)
