#pragma once

// A bridge of eight level meters in a touch-screen field: per slot a segment bar (two narrow
// bars for a stereo channel), an overload cell above it, a gain-reduction strip below it and a
// box coloured by the kind of bus; a scale, a label and the selection background. The variant
// (BridgeVariant.h) makes it the eight-meter bridge or the mix meter.

#include "BridgeParameters.h"
#include "BridgeVariant.h"
#include "qiro/ControlBase.h"
#include "qiro/meters/BoxBatch.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class EightMeterBridge : public ControlImpl, public TableBase {
public:
    EightMeterBridge(qiro::ResourceLibrary* resources, const qiro::meters::bridge::BridgeVariant& variant);
    ~EightMeterBridge() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    struct Bar {
        int x;
        int level;
        int peak;
        int overload;
        bool narrow;
    };
    void PaintFrame(HDC dc, int width, int height);
    void PaintScale(HDC dc, const qiro::meters::bridge::BridgeLayout& layout);
    void PaintSlot(HDC dc, const qiro::meters::bridge::BridgeLayout& layout, int slot);
    // The bars and strips of a slot go into `segments`, filled before the slot's bus box.
    void DrawMeterBar(const qiro::meters::bridge::BridgeLayout& layout, const Bar& bar);
    void DrawGainReductionStrip(const qiro::meters::bridge::BridgeLayout& layout, int x, int reduction, bool narrow);
    void DrawBusTypeBox(HDC dc, const qiro::meters::bridge::BridgeLayout& layout, int slot);
    COLORREF LitColour(qiro::meters::SegmentLight light) const;

    const qiro::meters::bridge::BridgeVariant& variant;
    qiro::meters::bridge::BridgeParameters parameters;
    int layoutIndex = 0;
    qiro::meters::BoxBatch segments;

    COLORREF black;
    COLORREF white;
    COLORREF fieldDark;
    COLORREF grey70;
    COLORREF auxBright;
    COLORREF auxIndication;
    COLORREF grpBright;
    COLORREF grpIndication;
    COLORREF mtxBright;
    COLORREF mtxIndication;
    COLORREF eqIndication;
    HFONT labelFont;
    HFONT zeroFont;
    HFONT overloadFont;
    // The mix meter's palette colours (the fixed ones for the eight-meter bridge).
    COLORREF green;
    COLORREF yellow;
    COLORREF meterSelection = 0;
};
