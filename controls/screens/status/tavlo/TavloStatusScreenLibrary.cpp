// QiroTavloStatusScreenControl.dll: CreateControl makes the network status screen.

#include "QiroTavloStatusScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroTavloStatusScreenControl)
