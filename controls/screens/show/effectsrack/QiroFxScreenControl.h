#pragma once

// The effects rack screen: up to eight effect units side by side, each with its title, the type
// menu button, the type name in a box and the send and return routing with their markers. The
// host sends every name and state; the control only draws.

#include "EffectsRack.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <windows.h>

class QiroFxScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroFxScreenControl(qiro::ResourceLibrary* resources);
    ~QiroFxScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void DrawUnit(HDC dc, int unit);
    // One routing box: the markers of the sides whose value names one, then their texts.
    void DrawRoutingBox(HDC dc, const std::optional<qiro::effects::RoutingSide>& left,
                        const std::optional<qiro::effects::RoutingSide>& right, const std::wstring& leftText,
                        const std::wstring& rightText, COLORREF white);

    qiro::effects::EffectsRackParameters parameters;
    qiro::drawing::IsolationCopyFrame frame;
    qiro::ImageList* functionBackground;
    qiro::ImageList* selectedBackground;
    qiro::ImageList* menuButtonOn;
    qiro::ImageList* menuButtonOff;
};
