#pragma once

// The cell that heads a bus strip: the bus's name and user name, its level with a level image
// and one switch, on a background image by bus kind or a colour fill.

#include "BusMasterCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroBusControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroBusControl(qiro::ResourceLibrary* resources);
    ~QiroBusControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The palette colour base + the strip's " Bright" / " Dark", grey unless active.
    void FillCellColour(HDC dc, const RECT& rect, const std::wstring& base, bool active);
    void DrawUserName(HDC dc, const RECT& rect, bool active);
    void DrawSwitch(HDC dc, const RECT& rect, const std::wstring& label, bool active);

    qiro::cells::BusMasterParameters parameters;
};
