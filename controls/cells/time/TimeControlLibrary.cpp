// QiroTimeControl.dll: CreateControl makes the time and distance cell.

#include "QiroTimeControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroTimeControl)
