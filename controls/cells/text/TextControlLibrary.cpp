// QiroTextControl.dll: CreateControl makes the text cell.

#include "QiroTextControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroTextControl)
