#pragma once

// The full-screen page of the console's state on the Tavlo network: the state panel, the
// six-row device table with its scroll bar, the logo and the category tab column.

#include "TavloStatusScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroTavloStatusScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroTavloStatusScreenControl(qiro::ResourceLibrary* resources);
    ~QiroTavloStatusScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintStatePanel(HDC dc);
    void PaintStateBox(HDC dc);
    void PaintDeviceTable(HDC dc);
    void PaintDeviceRows(HDC dc);

    qiro::ImageList* logoList;
    qiro::screens::TavloStatusParameters parameters;
    qiro::ImageList* backgroundList;
    qiro::ImageList* scrollUpList;
    qiro::ImageList* scrollDownList;
    qiro::ImageList* scrollTrackList;
    qiro::ImageList* tableFrameList;
    qiro::ImageList* rowSelectList; // asked for with the others, never drawn
    qiro::ImageList* categoryOffList;
    qiro::ImageList* categoryOnList;
};
