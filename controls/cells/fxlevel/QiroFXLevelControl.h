#pragma once

// An effect level with sign and unit, the field description, a status image and a group name at
// the bottom left; no switch.

#include "FxLevelCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroFXLevelControl : public ControlImpl, public ControlBase, public EncoderBase {
public:
    explicit QiroFXLevelControl(qiro::ResourceLibrary* resources);
    ~QiroFXLevelControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::FxLevelCellParameters parameters;
};
