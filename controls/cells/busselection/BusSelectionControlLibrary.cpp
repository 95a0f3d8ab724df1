// QiroBusSelectionControl.dll: CreateControl makes the bus assignment cell.

#include "QiroBusSelectionControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroBusSelectionControl)
