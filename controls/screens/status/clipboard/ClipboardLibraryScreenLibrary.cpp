// QiroClipboardLibraryScreenControl.dll: CreateControl makes the clipboard library screen.

#include "QiroClipboardLibraryScreenControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroClipboardLibraryScreenControl)
