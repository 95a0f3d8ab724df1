// QiroEQCurveControl.dll: CreateControl makes the parametric EQ curve control.

#include "QiroEQCurveControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroEQCurveControl)
