// QiroStatus.dll: the "Status" stand-in as a plug-in of the host.

#include "status/StatusPlugin.h"

QIRO_PLUGIN_LIBRARY(status::StatusPlugin)
