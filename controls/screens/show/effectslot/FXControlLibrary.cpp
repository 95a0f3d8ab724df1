// QiroFXControl.dll: CreateControl makes the effect slot cell.

#include "QiroFXControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFXControl)
