#pragma once

// One cell of a channel strip showing a send to an AUX or GRP bus: the bus's name and user
// name, the send's on key or buttons, its level, audio point and pan, on a background by bus kind.

#include "BusSendCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <string>

#include <windows.h>

class QiroBusSendControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit QiroBusSendControl(qiro::ResourceLibrary* resources);
    ~QiroBusSendControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void DrawUserName(HDC dc, const RECT& rect);
    void DrawAudioPointLayout(HDC dc, const RECT& rect);
    void DrawKeyAndLevelLayout(HDC dc, const RECT& rect, const std::wstring& label, bool active);
    void DrawPan(HDC dc);

    qiro::cells::BusSendParameters parameters;
    COLORREF copyPasteYellow;
    COLORREF isolation;
    COLORREF black;
    // Kept between paints: an audio point outside 0-3 leaves the last one shown.
    std::wstring audioPointText;
};
