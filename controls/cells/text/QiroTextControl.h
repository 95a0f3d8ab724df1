#pragma once

// One value as a centred text in a black or image box: a number, a text, or the element of a
// text, integer or double list the host indexes; with the field description and a switch.

#include "TextCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroTextControl : public ControlImpl, public ControlBase, public EncoderBase, public SwitchBase {
public:
    explicit QiroTextControl(qiro::ResourceLibrary* resources);
    ~QiroTextControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::TextCellParameters parameters;
};
