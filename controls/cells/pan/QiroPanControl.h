#pragma once

// A pan position as a text the host formatted, right aligned at the top right, with the field
// description, a status image over the knob and a function key or switch image.

#include "PanCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroPanControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroPanControl(qiro::ResourceLibrary* resources);
    ~QiroPanControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::PanCellParameters parameters;
};
