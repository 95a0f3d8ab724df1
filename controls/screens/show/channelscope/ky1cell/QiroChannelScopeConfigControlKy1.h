#pragma once

// The compact channel scope cell of the smallest console: rows of small squares for the inputs,
// strips, outputs and master in scope, a lock glyph, ALL and NONE keys and the caption.

#include "ChannelScopeCellKy1.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroChannelScopeConfigControlKy1 : public ControlImpl, public TableBase, public SwitchBase {
public:
    explicit QiroChannelScopeConfigControlKy1(qiro::ResourceLibrary* resources);
    ~QiroChannelScopeConfigControlKy1() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::channelscope::ScopeCellParameters parameters;
};
