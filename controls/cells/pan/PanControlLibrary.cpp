// QiroPanControl.dll: CreateControl makes the pan cell.

#include "QiroPanControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroPanControl)
