// QiroFxDiffControl.dll: CreateControl makes the diffusion cell.

#include "QiroFxDiffControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroFxDiffControl)
