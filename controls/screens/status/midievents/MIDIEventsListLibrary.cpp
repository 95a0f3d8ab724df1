// QiroMIDIEventsListControl.dll: CreateControl makes the MIDI events list.

#include "QiroMIDIEventsListControl.h"
#include "qiro/ControlLibrary.h"

QIRO_CONTROL_LIBRARY(QiroMIDIEventsListControl)
