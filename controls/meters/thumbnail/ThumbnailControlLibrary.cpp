// QiroThumbnailControl.dll: CreateControl makes the window thumbnail control.
#include "QiroThumbnailControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroThumbnailControl)
