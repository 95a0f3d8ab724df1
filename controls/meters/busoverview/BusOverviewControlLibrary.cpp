// QiroBusOverviewControl.dll: CreateControl makes the bus overview control.
#include "QiroBusOverviewControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroBusOverviewControl)
