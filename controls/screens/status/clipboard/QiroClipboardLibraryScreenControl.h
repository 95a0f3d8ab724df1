#pragma once

// The clipboard library page: the path, a seven-row list whose selected entry sits in the
// middle row, a scroll bar, the command buttons and the action button; in import and export
// mode a second such panel for one of three USB drives.

#include "ClipboardLibraryScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <string>
#include <vector>

#include <windows.h>

class QiroClipboardLibraryScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroClipboardLibraryScreenControl(qiro::ResourceLibrary* resources);
    ~QiroClipboardLibraryScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintMainPanel(HDC dc);
    void PaintDrivePanel(HDC dc);
    // The seven rows in rect; gives the middle row's rectangle and turns actionLabel into "SEL"
    // when the middle entry is the current one.
    RECT PaintList(HDC dc, const std::vector<std::wstring>& entries, qiro::ImageList* rowSelectList,
                   const RECT& rect, int position, int nameWidth, bool markCurrent, std::wstring& actionLabel);
    void PaintButton(HDC dc, const RECT& rect, const std::wstring& text, int dx, int dy, qiro::ImageList* list,
                     int singleLine);

    qiro::screens::ClipboardParameters parameters;
    HFONT namesFont = nullptr; // "ShowList Names", fetched by Initialise

    qiro::ImageList* backgroundList;
    qiro::ImageList* scrollUpList;
    qiro::ImageList* scrollDownList;
    qiro::ImageList* scrollTrackList;
    qiro::ImageList* listTableList;
    qiro::ImageList* driveListTableList;
    qiro::ImageList* rowSelectList;
    qiro::ImageList* driveRowSelectList;
    qiro::ImageList* greenButtonList;
    qiro::ImageList* redButtonList;
    qiro::ImageList* blackButtonList;
    qiro::ImageList* greyButtonOffList;
    qiro::ImageList* greyButtonOnList;
    qiro::ImageList* leftArrowList;
    qiro::ImageList* rightArrowList;
};
