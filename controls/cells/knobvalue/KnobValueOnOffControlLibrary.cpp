// QiroKnobValueOnOffControl.dll: CreateControl makes the knob value cell.

#include "QiroKnobValueOnOffControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroKnobValueOnOffControl)
