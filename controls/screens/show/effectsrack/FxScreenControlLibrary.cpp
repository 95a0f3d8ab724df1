// QiroFxScreenControl.dll: CreateControl makes the effects rack screen.

#include "QiroFxScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFxScreenControl)
