#pragma once

// The overview of up to 32 mix buses in two panels of sixteen: per bus a small image of its AUX
// send level and on state or its GRP assignment, isolation shown with other lists, bus numbers as
// images, and per panel an isolation/copy icon that summarises the panel's buses.

#include "BusOverviewParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"
#include "qiro/drawing/IsolationCopyFrame.h"

#include <windows.h>

class QiroBusOverviewControl : public ControlImpl, public TableBase {
public:
    explicit QiroBusOverviewControl(qiro::ResourceLibrary* resources);
    ~QiroBusOverviewControl() override = default;

    // Fetches the lists named by parameters 13, 11 and 12, so those are sent before.
    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void DrawBusCell(HDC dc, const POINT& at, const qiro::meters::busoverview::BusPanel& panel, int bus) const;

    qiro::meters::busoverview::BusOverviewParameters parameters;
    HFONT font;
    COLORREF black;
    COLORREF borderActive;
    COLORREF grey170;
    COLORREF fieldDark;
    COLORREF indication;
    qiro::ImageList* auxOn;
    qiro::ImageList* auxOff;
    qiro::ImageList* grp;
    qiro::ImageList* busFont1;
    qiro::ImageList* busFont16;
    qiro::ImageList* busFont17;
    qiro::ImageList* auxIsolation;
    qiro::ImageList* grpIsolation;
    qiro::ImageList* auxDotIsolation;
    qiro::ImageList* namedList11 = nullptr;
    qiro::ImageList* namedList12 = nullptr;
    qiro::ImageList* namedList13 = nullptr;
    qiro::drawing::IsolationCopyFrame isolationFrame;
};
