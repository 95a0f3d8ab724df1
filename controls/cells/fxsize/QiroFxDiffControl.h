#pragma once

// The effect diffusion cell, without unit.

#include "FxRoomCellControl.h"

class QiroFxDiffControl final : public FxRoomCellControl {
public:
    explicit QiroFxDiffControl(qiro::ResourceLibrary* library)
        : FxRoomCellControl(library, qiro::cells::FxRoomCellKind::Diffusion)
    {
    }
};
