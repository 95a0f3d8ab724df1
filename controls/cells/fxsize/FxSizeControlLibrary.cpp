// QiroFxSizeControl.dll: CreateControl makes the room size cell.

#include "QiroFxSizeControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFxSizeControl)
