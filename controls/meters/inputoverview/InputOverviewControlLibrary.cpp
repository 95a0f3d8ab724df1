// QiroInputOverviewControl.dll: CreateControl makes the input overview control.
#include "QiroInputOverviewControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroInputOverviewControl)
