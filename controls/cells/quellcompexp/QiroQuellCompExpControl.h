#pragma once

// The compressor/expander setting of a dynamic-EQ band as a text the host formatted, with the
// band's live state on a 17-segment bipolar meter, the field description, a status image and a
// function key or switch image.

#include "QuellCompExpCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"

#include <windows.h>

class QiroQuellCompExpControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroQuellCompExpControl(qiro::ResourceLibrary* resources);
    ~QiroQuellCompExpControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintBipolarMeter(HDC dc);

    qiro::cells::QuellCompExpCellParameters parameters;
    // "Quell CompExp Meter", fetched once; the library's, null when it has none.
    qiro::ImageList* meterList;
};
