#pragma once

// The gate's side-chain high-cut filter cell: "HI" "CUT", the cut-off frequency, a status image
// from the "Hicut Frequency" lists and the external-key switch on a dark band at the bottom.
// Its colours are fixed names built on "FILTER" and "DYN".

#include "GateFilterCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroGateLPFControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroGateLPFControl(qiro::ResourceLibrary* resources);
    ~QiroGateLPFControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    qiro::cells::GateFilterCellParameters parameters;
};
