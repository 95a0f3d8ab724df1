// QiroBusSendControl.dll: CreateControl makes the bus send cell.

#include "QiroBusSendControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroBusSendControl)
