#pragma once

// The input section of one channel as a small cell of status images: gain, trim, pad, phantom
// power, phase, a filter glyph, delay, touch field, the FX unit fed and, for a wireless
// microphone, its radio level, battery, mute and clip, each of which can be shown isolated.

#include "InputOverviewParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <windows.h>

class QiroInputOverviewControl : public ControlImpl, public ControlBase {
public:
    explicit QiroInputOverviewControl(qiro::ResourceLibrary* resources);
    ~QiroInputOverviewControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintFrame(HDC dc, int width, int height, COLORREF field);
    void PaintFilterGlyph(HDC dc);
    void PaintGain(HDC dc);
    void PaintWireless(HDC dc);

    qiro::meters::inputoverview::InputOverviewParameters parameters;
    qiro::ImageList* gain;
    qiro::ImageList* gainIsolation;
    qiro::ImageList* trimIsolation;
    qiro::ImageList* trim;
    qiro::ImageList* gainLabel;
    qiro::ImageList* trimLabel;
    qiro::ImageList* touchField;
    qiro::ImageList* pad;
    qiro::ImageList* delay;
    qiro::ImageList* phantom;
    qiro::ImageList* phase;
    qiro::ImageList* fx;
    qiro::ImageList* gainGrey;
    qiro::ImageList* battery;
    qiro::ImageList* batteryGrey;
    qiro::ImageList* radio;
    qiro::ImageList* mute;
    qiro::ImageList* clip;
    COLORREF black;
    COLORREF grey170;
    COLORREF borderActive;
    COLORREF indication;
    COLORREF isolation;
    COLORREF oscillator;
    HFONT font;
    qiro::drawing::IsolationCopyFrame isolationFrame;
};
