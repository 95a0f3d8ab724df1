// QiroFXLevelControl.dll: CreateControl makes the effect level cell.

#include "QiroFXLevelControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFXLevelControl)
