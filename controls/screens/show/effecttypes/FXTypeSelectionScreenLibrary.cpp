// QiroFXTypeSelectionScreenControl.dll: CreateControl makes the effect type selection screen.

#include "QiroFXTypeSelectionScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFXTypeSelectionScreenControl)
