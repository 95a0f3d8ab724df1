// The exports of QiroKeyboard.dll.

#include "QiroKeyboardImpl.h"

QIRO_PLUGIN_LIBRARY(keyboard::QiroKeyboardImpl)
