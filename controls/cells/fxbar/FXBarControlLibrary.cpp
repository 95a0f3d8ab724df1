// QiroFXBarControl.dll: CreateControl makes the effect parameter cell.

#include "QiroFXBarControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFXBarControl)
