// QiroFrequencyControl.dll: CreateControl makes the frequency cell.

#include "QiroFrequencyControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFrequencyControl)
