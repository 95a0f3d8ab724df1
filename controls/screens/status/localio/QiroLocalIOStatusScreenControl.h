#pragma once

// The full-screen page of the console's local I/O hardware: the card slots with types, states
// and patch marks, the DSP cards, the health column and the category tab column.

#include "LocalIOStatusScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroLocalIOStatusScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroLocalIOStatusScreenControl(qiro::ResourceLibrary* resources);
    ~QiroLocalIOStatusScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintReconfButton(HDC dc);
    void PaintHealthColumn(HDC dc);
    void PaintSlot(HDC dc, const qiro::screens::PageSlot& slot);
    qiro::ImageList* PanelList(qiro::screens::PanelImage image) const;

    qiro::screens::LocalIoStatusParameters parameters;
    qiro::ImageList* backgroundList;
    qiro::ImageList* panelList;
    qiro::ImageList* doublePanelList;
    qiro::ImageList* dspInfoList;
    qiro::ImageList* categoryOffList;
    qiro::ImageList* categoryOnList;
};
