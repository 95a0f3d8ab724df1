// QiroConfigControl.dll: CreateControl makes the configurable switch cell.

#include "QiroConfigControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroConfigControl)
