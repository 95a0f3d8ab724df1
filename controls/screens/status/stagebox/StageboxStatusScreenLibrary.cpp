// QiroStageboxStatusScreenControl.dll: CreateControl makes the stagebox status screen.

#include "QiroStageboxStatusScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroStageboxStatusScreenControl)
