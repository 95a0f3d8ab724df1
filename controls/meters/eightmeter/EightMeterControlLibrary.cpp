// Qiro8MeterControl.dll: CreateControl makes the eight-meter bridge.
#include "BridgeControls.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(Qiro8MeterControl)
