#pragma once

// A filter bandwidth in octaves or a Q in fixed notation, or an alternate image in its place,
// with the field description, a status image over the knob and a function key or switch image:
// the one implementation of QiroQuellBwOctControl, QiroBwOctControl and QiroQuellQControl.

#include "BandwidthCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class BandwidthCellControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit BandwidthCellControl(qiro::ResourceLibrary* resources);
    ~BandwidthCellControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The description and the value.
    void DrawValueText(HDC dc, const RECT& rect);

    qiro::cells::BandwidthCellParameters parameters;
};

// The three libraries' classes: the same cell under each library's name.
class QiroQuellBwOctControl final : public BandwidthCellControl {
public:
    using BandwidthCellControl::BandwidthCellControl;
};

class QiroBwOctControl final : public BandwidthCellControl {
public:
    using BandwidthCellControl::BandwidthCellControl;
};

class QiroQuellQControl final : public BandwidthCellControl {
public:
    using BandwidthCellControl::BandwidthCellControl;
};
