// QiroMessagesScreenControl.dll: CreateControl makes the messages screen.

#include "QiroMessagesScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroMessagesScreenControl)
