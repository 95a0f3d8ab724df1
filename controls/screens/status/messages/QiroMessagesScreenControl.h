#pragma once

// The system messages page: a scrolled table of the console's messages with a header, shaded
// rows of normal or double height, a scroll bar and the row-height, "Auto Scroll" and "Clear"
// buttons.

#include "MessagesScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <windows.h>

class QiroMessagesScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroMessagesScreenControl(qiro::ResourceLibrary* resources);
    ~QiroMessagesScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

    // The position worked out by the last paint.
    int Position() const { return position; }

private:
    void PaintButtons(HDC dc);
    void PaintBody(HDC dc);
    void PaintHeader(HDC dc);
    void PaintRows(HDC dc);

    qiro::screens::MessagesScreenParameters parameters;
    int position = 0;
    qiro::ImageList* backgroundList;
    qiro::ImageList* scrollUpList;
    qiro::ImageList* scrollDownList;
    qiro::ImageList* scrollTrackList;
    qiro::ImageList* tableBackgroundList; // asked for with the others, never drawn
    qiro::ImageList* buttonOffList;
    qiro::ImageList* buttonOnList;        // asked for with the others, never drawn
};
