#pragma once

// The show-management page: the loaded show, the list of stored shows with their time stamps,
// the page's buttons, a scroll bar, the storage line and, unless switched off, the same for an
// external storage with its own list and selector buttons. It only draws what it is sent.

#include "ShowOverviewParameters.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ImageList.h"

#include <string>
#include <vector>

#include <windows.h>

class QiroShowOverviewControl : public ControlImpl, public TableBase {
public:
    explicit QiroShowOverviewControl(qiro::ResourceLibrary* resources);
    ~QiroShowOverviewControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    struct ListPlace {
        RECT rect;
        qiro::ImageList* rowSelect;
        int selected;
        int nameWidth;
        bool italic;
        int italicCount;
        bool markLoaded;
    };
    void DrawShowList(HDC dc, const std::vector<std::wstring>& entries, const ListPlace& place);
    void DrawLoadedShow(HDC dc);
    void DrawStorageLine(HDC dc, const RECT& rect, int count, double freeSpace);
    void DrawExternalPart(HDC dc);

    qiro::meters::showoverview::ShowOverviewParameters parameters;
    qiro::ImageList* functionBackground;
    qiro::ImageList* blackButton;
    qiro::ImageList* redButton;
    qiro::ImageList* lightGreyOff;
    qiro::ImageList* lightGreyOn;
    qiro::ImageList* scrollUp;
    qiro::ImageList* scrollDown;
    qiro::ImageList* scrollBar;
    qiro::ImageList* leftArrow;
    qiro::ImageList* rightArrow;
    qiro::ImageList* listBackground;
    qiro::ImageList* externalListBackground;
    qiro::ImageList* rowSelect;
    qiro::ImageList* externalRowSelect;
    qiro::ImageList* longButton;
    HFONT namesFont = nullptr;
};
