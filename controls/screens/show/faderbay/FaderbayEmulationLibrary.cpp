// QiroFaderbayEmulationControl.dll: CreateControl makes the faderbay emulation strip.

#include "QiroFaderbayEmulationControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFaderbayEmulationControl)
