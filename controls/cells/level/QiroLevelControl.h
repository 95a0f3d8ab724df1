#pragma once

// One cell of a channel strip: a level with its unit (or a text the host formatted), the field
// description, a status image, a function key or switch image, a function-group label, the
// "EQ EYE" band marker and an overlay image. The template of the knob cells.

#include "LevelCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroLevelControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroLevelControl(qiro::ResourceLibrary* resources);
    ~QiroLevelControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The description, the value and the function-group label.
    void DrawValueText(HDC dc, const RECT& rect);

    qiro::cells::LevelCellParameters parameters;
};
