// QiroShowOverviewControl.dll: CreateControl makes the show list page control.
#include "QiroShowOverviewControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroShowOverviewControl)
