// QiroFXTimeControl.dll: CreateControl makes the effect time cell.

#include "QiroFXTimeControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFXTimeControl)
