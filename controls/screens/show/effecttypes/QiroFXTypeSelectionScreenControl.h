#pragma once

// The effect type selection screen: three category buttons on the right, up to 42 type buttons
// of the selected category in columns of six, the "TYPES" caption and the close button. The host
// sends the category lists and the selections; the control only draws.

#include "EffectTypeSelection.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroFXTypeSelectionScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroFXTypeSelectionScreenControl(qiro::ResourceLibrary* resources);
    ~QiroFXTypeSelectionScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // Image 0 of the lit or unlit button list with the text over it, black when lit, else white.
    void DrawTypeButton(HDC dc, const qiro::effects::TypeButton& button);

    qiro::effects::EffectTypeParameters parameters;
    qiro::ImageList* closeButton;
};
