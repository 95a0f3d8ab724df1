#pragma once

// The generic knob cell: a value centred in a black or image box under the field description,
// in a font the host names, with an on/off switch.

#include "KnobValueCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroKnobValueOnOffControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroKnobValueOnOffControl(qiro::ResourceLibrary* resources);
    ~QiroKnobValueOnOffControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::KnobValueCellParameters parameters;
};
