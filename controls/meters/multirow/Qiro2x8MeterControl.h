#pragma once

// Two or three rows of eight segment meters in one touch-screen field, each row with a title, a
// "0" scale mark, a label under every meter, overloads and (two rows) held peaks; any row can be
// shown as selected.

#include "MultiRowLayout.h"
#include "MultiRowParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/meters/BoxBatch.h"

#include <windows.h>

class Qiro2x8MeterControl : public ControlImpl, public TableBase {
public:
    explicit Qiro2x8MeterControl(qiro::ResourceLibrary* resources);
    ~Qiro2x8MeterControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintField(HDC dc, int width, int height);
    void PaintHeaders(HDC dc, const qiro::meters::multirow::RowsLayout& layout);
    void PaintRow(HDC dc, const qiro::meters::multirow::RowsLayout& layout, int row);

    qiro::meters::multirow::MultiRowParameters parameters;
    qiro::meters::BoxBatch segments;
    COLORREF black;
    COLORREF fieldDark;
    COLORREF grey70;
    COLORREF white;
    HFONT bussesFont;
    HFONT labelFont;
};
