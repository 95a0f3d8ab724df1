// QiroGEQCurveControl.dll: CreateControl makes the graphic EQ curve control.
#include "QiroGEQCurveControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroGEQCurveControl)
