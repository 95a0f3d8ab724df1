#pragma once

// The thirty band gains of a graphic equaliser as small markers over a striped background, with
// a three-text dB scale chosen by the equaliser type, in the field frame of the curve controls.

#include "GraphicEqParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <windows.h>

class QiroGEQCurveControl : public ControlImpl, public TableBase {
public:
    explicit QiroGEQCurveControl(qiro::ResourceLibrary* resources);
    ~QiroGEQCurveControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintFrame(HDC dc, int width, int height);
    void PaintPlot(HDC dc, int width, int height);

    qiro::meters::geq::GraphicEqParameters parameters;
    COLORREF black;
    COLORREF grey90;
    COLORREF indication;
    COLORREF borderActive;
    qiro::drawing::IsolationCopyFrame isolationFrame;
};
