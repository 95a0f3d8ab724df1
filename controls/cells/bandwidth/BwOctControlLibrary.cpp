// QiroBwOctControl.dll: CreateControl makes the bandwidth/Q cell.

#include "BandwidthCellControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroBwOctControl)
