#pragma once

// The list panel of twenty MIDI events: a numbered line each with the event's kind, its
// description, the values its kind shows and a lamp; one line can be highlighted.

#include "MidiEventsList.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroMIDIEventsListControl : public ControlImpl, public TableBase {
public:
    explicit QiroMIDIEventsListControl(qiro::ResourceLibrary* resources);
    ~QiroMIDIEventsListControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // selected: the font the device context holds, kept across the lines.
    void PaintLine(HDC dc, const qiro::screens::MidiEventLine& line, HFONT& selected);

    qiro::screens::MidiEventsParameters parameters;
};
