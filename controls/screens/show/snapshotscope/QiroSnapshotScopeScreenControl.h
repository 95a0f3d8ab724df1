#pragma once

// The snapshot scope screen: eleven blocks of icons that show which parts of the console a
// snapshot recalls, the block being edited highlighted, an isolation-copy marker per block, the
// title and the SHOW/HIDE, ALL and NONE buttons.

#include "SnapshotScopeScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <map>
#include <string>

#include <windows.h>

class QiroSnapshotScopeScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroSnapshotScopeScreenControl(qiro::ResourceLibrary* resources);
    ~QiroSnapshotScopeScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintBlock(HDC dc, int block);

    qiro::snapshotscope::ScopeParameters parameters;
    COLORREF black;
    COLORREF white;
    std::map<std::wstring, qiro::ImageList*> iconLists;
    qiro::ImageList* background;
    qiro::ImageList* smallBlackButton;
    qiro::ImageList* hideButton;
    qiro::ImageList* hideButtonSelected;
    HFONT titleFont;
    qiro::ImageList* isolationCopyIcons;
};
