#pragma once

// A room size in "m" or a diffusion amount without unit, with the field description and a
// status image: the one implementation of QiroFxSizeControl and QiroFxDiffControl; no switch.

#include "FxRoomCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class FxRoomCellControl : public ControlImpl, public ControlBase, public EncoderBase {
public:
    FxRoomCellControl(qiro::ResourceLibrary* resources, qiro::cells::FxRoomCellKind kind);
    ~FxRoomCellControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::FxRoomCellKind kind;
    qiro::cells::FxRoomCellParameters parameters;
};
