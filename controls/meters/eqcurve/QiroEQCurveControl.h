#pragma once

// The frequency response of a channel's parametric equaliser in a touch-screen field: a grid,
// the low-cut and high-cut bars, and the response drawn as vertical strokes between the curve
// and the 0 dB line, the flagged bands in their own colour.

#include "EQCurve.h"
#include "EQCurveMath.h"
#include "EQCurveParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/Gdi.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <vector>

#include <windows.h>

class QiroEQCurveControl : public ControlImpl, public TableBase {
public:
    explicit QiroEQCurveControl(qiro::ResourceLibrary* resources);
    ~QiroEQCurveControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintFrame(HDC dc, int width, int height, bool compact);
    void PaintGrid(HDC dc, int width, int height);
    void PaintCutBars(HDC dc, int width);
    void DrawCurve(HDC dc, const qiro::eqcurve::Box& plot);
    void DrawStrokes(HDC dc, const std::vector<double>& curve, const qiro::eqcurve::Box& plot);

    qiro::eqcurve::EQCurveParameters parameters;
    qiro::eqcurve::EQCurve curve;
    // Empty until the first paint of a usable size, then kept for the control's life.
    qiro::eqcurve::Box plot;

    COLORREF black;
    COLORREF white;
    COLORREF indication;
    COLORREF borderActive;
    COLORREF cutOn;
    COLORREF cutTick;
    COLORREF grey90;
    COLORREF grey85;
    COLORREF isolation;
    // The pens of fixed colours, made once; only the flagged-curve pen follows a parameter.
    qiro::Pen gridPen;
    qiro::Pen cutTickPen;
    qiro::Pen otherCurvePen;
    qiro::Pen highlightPen;
    qiro::Pen whiteFramePen;
    qiro::Pen indicationFramePen;
    qiro::drawing::IsolationCopyFrame isolationFrame;
};
