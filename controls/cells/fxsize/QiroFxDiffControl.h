#pragma once

// The effect diffusion cell, without unit.

#include "FxRoomCellControl.h"

class QiroFxDiffControl final : public FxRoomCellControl {
public:
    explicit QiroFxDiffControl(qiro::ResourceLibrary* resources)
        : FxRoomCellControl(resources, qiro::cells::FxRoomCellKind::Diffusion)
    {
    }
};
