// QiroGateLPFControl.dll: CreateControl makes the gate's side-chain filter cell.

#include "QiroGateLPFControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroGateLPFControl)
