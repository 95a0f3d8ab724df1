// QiroMIDIDeviceConfigControl.dll: CreateControl makes the MIDI device configuration screen.

#include "QiroMIDIDeviceConfigControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroMIDIDeviceConfigControl)
