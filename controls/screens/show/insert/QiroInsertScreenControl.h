#pragma once

// The insert screen: the insert points of eight channels in two halves of four, each with its
// select or link button, send and return patch names and label, the page buttons and POOL/SETUP.
// It keeps no resource library: its image lists and fonts are fetched once at construction.

#include "InsertScreen.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"

#include <windows.h>

class QiroInsertScreenControl : public ControlImpl {
public:
    explicit QiroInsertScreenControl(qiro::ResourceLibrary* library);
    ~QiroInsertScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

    // A patch name in the box (x, y)-(x + width, y + height) with the font selected in dc.
    static void DrawPatchName(HDC dc, const POINT& at, int width, int height, const std::wstring& name, int trimming,
                              bool isSend);

private:
    void PaintPages(HDC dc);
    void PaintPoolSetup(HDC dc);
    void PaintColumn(HDC dc, const qiro::insert::InsertHalf& half, const qiro::insert::InsertColumnPlace& place);
    void PaintTitle(HDC dc, const wchar_t* title, const qiro::drawing::Box& box);
    void PaintSelectColumn(HDC dc, const qiro::insert::InsertHalf& half, int x, bool effects);
    void PaintLinkColumn(HDC dc, const qiro::insert::InsertHalf& half, int x);
    void PaintLabelColumn(HDC dc, const qiro::insert::InsertHalf& half, int x, bool effects);
    void PaintPatchColumn(HDC dc, const qiro::insert::InsertHalf& half, int x, bool sends);
    COLORREF ColourOf(qiro::insert::NameColour colour) const;

    qiro::ImageList* returnButton;
    qiro::ImageList* sendButton;
    qiro::ImageList* linkButtonOff;
    qiro::ImageList* linkButtonOn;
    qiro::ImageList* labelButton;
    qiro::ImageList* labelStereoButton;
    qiro::ImageList* effectLabelButton;
    qiro::ImageList* effectLabelStereoButton;
    qiro::ImageList* pageButtonOff;
    qiro::ImageList* pageButtonOn;
    qiro::ImageList* setupButtonOff;
    qiro::ImageList* setupButtonOn;
    qiro::ImageList* divider;
    qiro::ImageList* selectButtonOff;
    qiro::ImageList* selectButtonOn;
    qiro::ImageList* selectLinkedOff;
    qiro::ImageList* selectLinkedOn;
    qiro::ImageList* effectSelectOff;
    qiro::ImageList* effectSelectOn;
    qiro::ImageList* effectSelectLinkedOff;
    qiro::ImageList* effectSelectLinkedOn;
    HFONT nameFont;
    HFONT titleFont;
    HFONT patchFont;
    int width = 0;
    int height = 0;
    qiro::insert::InsertParameters parameters;
    // Latched by Initialise from the model set before it; never cleared.
    bool smallConsole = false;
};
