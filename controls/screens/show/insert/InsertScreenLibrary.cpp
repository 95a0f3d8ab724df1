// QiroInsertScreenControl.dll: CreateControl makes the insert screen.

#include "QiroInsertScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroInsertScreenControl)
