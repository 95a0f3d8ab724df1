#pragma once

// The full-screen page of the stageboxes connected to the console: one selector button per
// stagebox the model supports with its state, the card slots of the selected stagebox and the
// category tab column.

#include "StageboxStatusScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroStageboxStatusScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroStageboxStatusScreenControl(qiro::ResourceLibrary* resources);
    ~QiroStageboxStatusScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintCardArea(HDC dc, int width);
    void PaintSelectorButtons(HDC dc);

    qiro::screens::StageboxStatusParameters parameters;
    qiro::ImageList* backgroundList;
    qiro::ImageList* panelList;
    qiro::ImageList* doublePanelList;
    qiro::ImageList* categoryOffList;
    qiro::ImageList* categoryOnList;
    qiro::ImageList* squareOffList;
    qiro::ImageList* squareOnList;
};
