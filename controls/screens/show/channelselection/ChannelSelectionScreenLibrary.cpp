// QiroChannelSelectionScreenControl.dll: CreateControl makes the channel (bus) selection screen.

#include "QiroChannelSelectionScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroChannelSelectionScreenControl)
