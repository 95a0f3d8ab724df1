// QiroQuellFrequencyControl.dll: CreateControl makes the dynamic-EQ band frequency cell.

#include "QiroQuellFrequencyControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroQuellFrequencyControl)
