// QiroFXFrequencyControl.dll: CreateControl makes the effect frequency cell.

#include "QiroFXFrequencyControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFXFrequencyControl)
