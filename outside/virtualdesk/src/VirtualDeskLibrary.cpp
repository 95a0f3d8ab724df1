// QiroVirtualDesk.dll: the "VirtualDesk" stand-in as a plug-in of the host.

#include "virtualdesk_standin/VirtualDeskPlugin.h"

QIRO_PLUGIN_LIBRARY(virtualdesk::VirtualDeskPlugin)
