#pragma once

// An effect frequency cell: a frequency the host passes as an integer, a double or a ready text,
// in "Hz" or "kHz", with the field description, a status image and a function key or switch
// image.

#include "FxFrequencyCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroFXFrequencyControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroFXFrequencyControl(qiro::ResourceLibrary* resources);
    ~QiroFXFrequencyControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The description and the frequency.
    void DrawValueText(HDC dc, const RECT& rect);

    qiro::cells::FxFrequencyCellParameters parameters;
};
