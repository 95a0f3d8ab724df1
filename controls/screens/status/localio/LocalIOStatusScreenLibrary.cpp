// QiroLocalIOStatusScreenControl.dll: CreateControl makes the local I/O status screen.

#include "QiroLocalIOStatusScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroLocalIOStatusScreenControl)
