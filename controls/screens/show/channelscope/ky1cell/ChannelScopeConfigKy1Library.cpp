// QiroChannelScopeConfigControlKy1.dll: CreateControl makes the channel scope cell of the
// smallest console.

#include "QiroChannelScopeConfigControlKy1.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroChannelScopeConfigControlKy1)
