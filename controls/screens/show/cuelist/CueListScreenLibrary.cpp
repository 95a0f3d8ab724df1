// QiroCueListScreenControl.dll: CreateControl makes the cue list screen.

#include "QiroCueListScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroCueListScreenControl)
