// QiroXml.dll: the exports of the "Xml" stand-in.

#include "xmlservice/XmlPlugin.h"

QIRO_PLUGIN_LIBRARY(xmlservice::XmlPlugin)
