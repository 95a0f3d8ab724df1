#pragma once

// One channel strip of the fader bay drawn on the touch screen while the bay is emulated: LED
// ring, PRE and mute-safe LEDs, ON, "F" and "ISO" buttons, the LCD, eight mute/VCA LEDs, the
// fader with its stripe and the SOLO/SEL button. Neighbouring strips alternate dark and light.

#include "EmulationControl.h"
#include "FaderbayStrip.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroFaderbayEmulationControl : public ControlImpl, public TableBase, public EmulationControl {
public:
    explicit QiroFaderbayEmulationControl(qiro::ResourceLibrary* resources);
    ~QiroFaderbayEmulationControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void LedRing(HDC dc, bool odd);
    void DrawLeds(HDC dc, bool odd);
    void DrawButtons(HDC dc, bool odd);
    void DrawLcd(HDC dc, bool odd);
    void DrawMuteVcaLeds(HDC dc, bool odd);
    void DrawFader(HDC dc, bool odd);

    HFONT displayFont;
    qiro::faderbay::FaderbayParameters parameters;
    qiro::ImageList* faderScales;
    qiro::ImageList* emptyLedRing;
    std::array<qiro::faderbay::RingSegment, qiro::faderbay::kRingSegments> ledRingSegments;
};
