// QiroQuellCompExpControl.dll: CreateControl makes the dynamic-EQ band compressor/expander cell.

#include "QiroQuellCompExpControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroQuellCompExpControl)
