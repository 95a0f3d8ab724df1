#pragma once

// The level of a dynamic-EQ band: the level cell's pieces with the band's live state on a
// seven-step relative meter at the top right.

#include "QuellLevelCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"

#include <windows.h>

class QiroQuellLevelControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroQuellLevelControl(qiro::ResourceLibrary* resources);
    ~QiroQuellLevelControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The description, the value and the function-group label.
    void DrawValueText(HDC dc, const RECT& rect);
    void PaintRelativeMeter(HDC dc);

    qiro::cells::QuellLevelCellParameters parameters;
    // "Quell Rel Meter", fetched once; the library's, null when it has none.
    qiro::ImageList* meterList;
};
