#pragma once

// One effect slot cell: the effect unit the slot is assigned to ("ULM " and its number), the
// unit's effect type in a coloured box, the isolation copy frame and icon, and the optional
// border bars and highlight frame. The host sends the unit text and the data of all eight units.

#include "EffectSlot.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <windows.h>

class QiroFXControl : public ControlImpl, public TableBase {
public:
    explicit QiroFXControl(qiro::ResourceLibrary* resources);
    ~QiroFXControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void DrawBars(HDC dc, const qiro::effects::EffectSlotLayout& layout);
    void DrawHighlight(HDC dc, const qiro::effects::EffectSlotLayout& layout);
    void DrawTexts(HDC dc, const qiro::effects::EffectSlotLayout& layout, long long unit);

    qiro::effects::EffectSlotParameters parameters;
    COLORREF black;
    COLORREF faderbayBus;
    COLORREF borderActive;
    qiro::drawing::IsolationCopyFrame frame;
};
