#pragma once

// The effect room size cell, in metres.

#include "FxRoomCellControl.h"

class QiroFxSizeControl final : public FxRoomCellControl {
public:
    explicit QiroFxSizeControl(qiro::ResourceLibrary* resources)
        : FxRoomCellControl(resources, qiro::cells::FxRoomCellKind::Size)
    {
    }
};
