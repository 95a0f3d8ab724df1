/*
 * Declares the cue list screen control. It is both a ControlImpl and a TableBase. Its only
 * changing state is the parameters member: SetParameter writes it and Paint, with its private
 * helpers, reads it. Every handle member below is filled once by the constructor from the resource
 * library and is only read while painting.
 */
#pragma once

// The cue list screen: the table of cues around the current one with their recall markers, the
// header, the scroll bar, the function buttons and the count of selected cues.

#include "CueListScreen.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <array>

#include <windows.h>

class QiroCueListScreenControl : public ControlImpl, public TableBase {
public:
    explicit QiroCueListScreenControl(qiro::ResourceLibrary* resources);
    ~QiroCueListScreenControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void PaintHeader(HDC dc);
    void PaintRows(HDC dc);
    void PaintRowBackground(HDC dc, const qiro::drawing::RowSlot& slot, bool selected);
    void PaintCells(HDC dc, const qiro::drawing::RowSlot& slot, bool selected);
    void PaintNumber(HDC dc, const qiro::drawing::RowSlot& slot, const qiro::drawing::Box& cell);
    void PaintName(HDC dc, const qiro::drawing::RowSlot& slot, const qiro::drawing::Box& cell);
    void PaintPieces(HDC dc, const qiro::cuelist::ColumnPieces& pieces, long long row);
    void PaintButtons(HDC dc);
    COLORREF TextColourOf(qiro::cuelist::TextColour colour) const;

    // The control's whole changing state: SetParameter writes it and every Paint method reads it.
    qiro::cuelist::CueListParameters parameters;
    HFONT buttonFont;
    HFONT numberBoxFont;
    // One image list per Marker value, indexed by static_cast<std::size_t>(marker). The
    // constructor fills it in the same order as the names table.
    std::array<qiro::ImageList*, static_cast<std::size_t>(qiro::cuelist::Marker::Count)> markers;
    qiro::ImageList* largeBlueButton;
    qiro::ImageList* largeBlackButton;
    qiro::ImageList* smallBlackButton;
    qiro::ImageList* smallGreyButton;
    qiro::ImageList* scrollUp;
    qiro::ImageList* scrollDown;
    qiro::ImageList* scrollTrack;
    qiro::ImageList* tableBackground;
    qiro::ImageList* rowSelect;
    COLORREF black;
    COLORREF white;
    COLORREF red;
    COLORREF green;
    COLORREF grey170;
    COLORREF yellow;
    COLORREF selectionBright;
    COLORREF selectionDark;
    COLORREF tavloInactive;
};
