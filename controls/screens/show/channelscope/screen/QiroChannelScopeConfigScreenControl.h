#pragma once

// The channel scope set-up screen: the bay buttons, the channel grid in layers or the control-bay
// strips, the bus row, the ALL/NONE buttons and the layer names, as the bay type and the console
// model decide.

#include "ChannelScopeScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <map>
#include <string>

#include <windows.h>

class QiroChannelScopeConfigScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroChannelScopeConfigScreenControl(qiro::ResourceLibrary* resources);
    ~QiroChannelScopeConfigScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    COLORREF ColourOf(const qiro::channelscope::TextColour& colour) const;

    qiro::channelscope::ScopeScreenParameters parameters;
    qiro::ImageList* background;
    qiro::ImageList* titleBar;
    qiro::ImageList* exitButton;
    std::map<std::wstring, qiro::ImageList*> buttonLists;
    COLORREF black;
    COLORREF white;
    HFONT titleFont;
    HFONT buttonFont;
};
