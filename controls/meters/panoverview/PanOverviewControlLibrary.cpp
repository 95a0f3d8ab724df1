// QiroBusPanOverviewControl.dll: CreateControl makes the bus pan overview control.
#include "QiroBusPanOverviewControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroBusPanOverviewControl)
