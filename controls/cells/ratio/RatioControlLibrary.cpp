// QiroRatioControl.dll: CreateControl makes the ratio cell.

#include "QiroRatioControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroRatioControl)
