#pragma once

// A compressor ratio, or any text the host formatted, in the level cell's value place, with the
// field description, a status image beside the value and a function key or switch image.

#include "RatioCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroRatioControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroRatioControl(qiro::ResourceLibrary* resources);
    ~QiroRatioControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The description and the value text.
    void DrawValueText(HDC dc, const RECT& rect);

    qiro::cells::RatioCellParameters parameters;
};
