#pragma once

// An effect time in milliseconds ("us", "ms", "sec") or a host text of one or two lines, with
// the field description, a status image, and a function key or switch image.

#include "TimeCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroFXTimeControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroFXTimeControl(qiro::ResourceLibrary* resources);
    ~QiroFXTimeControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::FxTimeCellParameters parameters;
};
