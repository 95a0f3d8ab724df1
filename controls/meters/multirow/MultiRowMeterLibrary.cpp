// Qiro2x8MeterControl.dll: CreateControl makes the multi-row meter.
#include "Qiro2x8MeterControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(Qiro2x8MeterControl)
