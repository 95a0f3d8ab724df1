#pragma once

// The page of the general-purpose inputs and outputs of one location: two port tables of three
// rows under one header, each with its scroll bar, and the LOCAL I/O and STAGE BOX buttons.

#include "GPIOScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroGPIOScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroGPIOScreenControl(qiro::ResourceLibrary* resources);
    ~QiroGPIOScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintLocationButtons(HDC dc);
    void PaintTableBox(HDC dc, const qiro::drawing::Box& box);
    void PaintRows(HDC dc, const qiro::screens::PortTable& table, int selected, const qiro::drawing::Box& rowArea,
                   COLORREF fill, qiro::ImageList* selectList);

    qiro::screens::GpioScreenParameters parameters;
    qiro::ImageList* backgroundList;
    qiro::ImageList* scrollUpList;
    qiro::ImageList* scrollDownList;
    qiro::ImageList* scrollTrackList;
    qiro::ImageList* tableBackgroundList;
    qiro::ImageList* blueSelectList;
    qiro::ImageList* redSelectList;
    qiro::ImageList* buttonOffList;
    qiro::ImageList* buttonOnList;
};
