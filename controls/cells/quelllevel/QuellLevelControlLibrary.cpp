// QiroQuellLevelControl.dll: CreateControl makes the dynamic-EQ band level cell.

#include "QiroQuellLevelControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroQuellLevelControl)
