// QiroGPIOScreenControl.dll: CreateControl makes the GPIO screen.

#include "QiroGPIOScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroGPIOScreenControl)
