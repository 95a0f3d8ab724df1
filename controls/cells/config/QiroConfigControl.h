#pragma once

// A strip cell for an on/off or configuration setting: the description, a small knob
// description, a value box whose look and text colours the host configures, and below it a lock
// image, the "SETTING" key, a switch image or a lock glyph.

#include "ConfigCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"

#include <windows.h>

class QiroConfigControl : public ControlImpl, public ControlBase, public SwitchBase {
public:
    explicit QiroConfigControl(qiro::ResourceLibrary* resources);
    ~QiroConfigControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The box background and the value text; the box is never greyed.
    void DrawValueBox(HDC dc, COLORREF indication, bool on);

    // "<base> Config Lock", fetched by Initialise; owned by the library.
    qiro::ImageList* lockList = nullptr;
    qiro::cells::ConfigCellParameters parameters;
};
