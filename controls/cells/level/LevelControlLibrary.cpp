// QiroLevelControl.dll: CreateControl makes the level cell.

#include "QiroLevelControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroLevelControl)
