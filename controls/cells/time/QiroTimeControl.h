#pragma once

// A delay in milliseconds as a time or as the distance sound travels in it (metres or feet),
// with an optional fine display, the field description, a status image beside the value, a
// function key or switch image and a function-group label.

#include "TimeCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroTimeControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroTimeControl(qiro::ResourceLibrary* resources);
    ~QiroTimeControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::TimeCellParameters parameters;
};
