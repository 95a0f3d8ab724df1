// QiroMixMeterControlKyx000.dll: CreateControl makes the mix meter with held peaks.
#include "BridgeControls.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroMixMeterControlKyx000)
