#pragma once

// The output section of one channel or bus as a small cell of images: the stereo routing mode,
// the pan or balance position with its label, phase, the insert (plain, FX unit or dynamic EQ)
// and the delay, each of which can be shown isolated.

#include "PanOverviewParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <windows.h>

class QiroBusPanOverviewControl : public ControlImpl, public TableBase {
public:
    explicit QiroBusPanOverviewControl(qiro::ResourceLibrary* resources);
    ~QiroBusPanOverviewControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintModeAndPosition(HDC dc, int height, int y);

    qiro::meters::panoverview::PanOverviewParameters parameters;
    qiro::ImageList* position;
    qiro::ImageList* positionGrey;
    qiro::ImageList* positionIsolation;
    qiro::ImageList* lr;
    qiro::ImageList* centreOut;
    qiro::ImageList* lcr;
    qiro::ImageList* insert;
    qiro::ImageList* fx;
    qiro::ImageList* dynamicEq;
    qiro::ImageList* panLabel;
    qiro::ImageList* balanceLabel;
    qiro::ImageList* phase;
    qiro::ImageList* delay;
    qiro::ImageList* labelIsolation;
    COLORREF black;
    COLORREF indication;
    COLORREF borderActive;
    HFONT font;
    qiro::drawing::IsolationCopyFrame isolationFrame;
};
