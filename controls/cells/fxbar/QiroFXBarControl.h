#pragma once

// A generic effect parameter in the host's number format (sign, field width, decimals) with its
// unit, the field description, a highlighted second label, a status image over the knob and a
// function key or switch image.

#include "FxBarCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroFXBarControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroFXBarControl(qiro::ResourceLibrary* resources);
    ~QiroFXBarControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::FxBarCellParameters parameters;
};
