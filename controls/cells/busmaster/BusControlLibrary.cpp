// QiroBusControl.dll: CreateControl makes the bus master cell.

#include "QiroBusControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroBusControl)
