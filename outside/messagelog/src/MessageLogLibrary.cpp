// QiroMessageLog.dll: the exports of the "MessageLog" stand-in.

#include "messagelogservice/MessageLogPlugin.h"

QIRO_PLUGIN_LIBRARY(messagelogservice::MessageLogPlugin)
