#pragma once

// A frequency in "Hz" or "kHz" with the field description, a status image over the knob and a
// function key or switch image: the one implementation of QiroFrequencyControl and
// QiroQuellFrequencyControl, which adds a function-group label and a second switch image.

#include "FrequencyCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class FrequencyCellControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    FrequencyCellControl(qiro::ResourceLibrary* resources, qiro::cells::FrequencyCellKind kind);
    ~FrequencyCellControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The description, the frequency and (dynamic-EQ cell) the function-group label.
    void DrawValueText(HDC dc, const RECT& rect);

    qiro::cells::FrequencyCellParameters parameters;
};
