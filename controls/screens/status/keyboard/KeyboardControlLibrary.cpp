// QiroKeyboardControl.dll: CreateControl makes the on-screen keyboard.

#include "QiroKeyboardControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroKeyboardControl)
