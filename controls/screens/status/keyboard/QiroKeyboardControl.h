#pragma once

// The on-screen keyboard: a title bar with the exit button, the long and short label fields
// with their captions, the optional colour row and sixty keys whose captions follow the
// modifier level and which light up while pressed.

#include "KeyboardKeys.h"
#include "KeyboardLabel.h"
#include "KeyboardScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <array>

#include <windows.h>

class QiroKeyboardControl : public ControlImpl, public TableBase {
public:
    explicit QiroKeyboardControl(qiro::ResourceLibrary* resources);
    ~QiroKeyboardControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintFields(HDC dc);
    void PaintLabel(HDC dc, const std::wstring& text, const qiro::drawing::Box& rect, bool active,
                    COLORREF firstColour, COLORREF secondColour);
    void PaintColourRow(HDC dc);
    void PaintKeys(HDC dc);
    qiro::ImageList* FieldImageList(qiro::screens::FieldImage image) const;

    qiro::screens::KeyboardParameters parameters;

    COLORREF black;
    COLORREF white;
    COLORREF red;
    COLORREF grey90;
    COLORREF grey120;
    COLORREF grey140;
    COLORREF grey170;
    HFONT keyFont;
    qiro::ImageList* titleBarList;
    qiro::ImageList* exitButtonList;
    qiro::ImageList* labelDeselectList;
    qiro::ImageList* labelSelectList;
    qiro::ImageList* longLabelDeselectList;
    std::array<qiro::ImageList*, 6> swatchDeselectLists{};
    std::array<qiro::ImageList*, 6> swatchSelectLists{};
    // Not pressed and pressed, per key size; from this control's own resource library.
    std::array<std::array<qiro::ImageList*, 2>, qiro::screens::kKeySizes.size()> keyLists{};
};
