// QiroChannelScopeConfigScreenControl.dll: CreateControl makes the channel scope set-up screen.

#include "QiroChannelScopeConfigScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroChannelScopeConfigScreenControl)
