// QiroSnapshotScopeScreenControl.dll: CreateControl makes the snapshot scope screen.

#include "QiroSnapshotScopeScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroSnapshotScopeScreenControl)
