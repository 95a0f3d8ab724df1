#pragma once

// The bus selection screen: up to 35 bus buttons (auxiliaries, groups, matrices, masters) in
// rows under a title bar, each with the bus name and whether it is deselected, selected, or the
// left or right half of a selected pair. The host sends names, types and states.

#include "ChannelSelection.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <map>
#include <string>

#include <windows.h>

class QiroChannelSelectionScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroChannelSelectionScreenControl(qiro::ResourceLibrary* resources);
    ~QiroChannelSelectionScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void DrawTitleArea(HDC dc);
    void DrawBusButtons(HDC dc);

    HFONT menuBold;
    HFONT fieldDescription;
    qiro::channelselection::ChannelSelectionParameters parameters;
    qiro::ImageList* background;
    qiro::ImageList* titleBar;
    qiro::ImageList* exitButton;
    qiro::ImageList* noneButton;
    std::map<std::wstring, qiro::ImageList*> busImages;
};
