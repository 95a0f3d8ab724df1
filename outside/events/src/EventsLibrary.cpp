// QiroEvents.dll: the exports of the "Events" stand-in.

#include "eventservice/EventsPlugin.h"

QIRO_PLUGIN_LIBRARY(eventservice::EventsPlugin)
