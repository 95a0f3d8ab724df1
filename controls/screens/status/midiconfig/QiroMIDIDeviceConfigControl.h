#pragma once

// The MIDI device page: three radio buttons choosing the list, a two-column device table six
// rows high with a selected row, its header and a scroll bar of the page's own shape.

#include "MidiDeviceConfig.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"

#include <string>
#include <vector>

#include <windows.h>

class QiroMIDIDeviceConfigControl : public ControlImpl, public TableBase {
public:
    explicit QiroMIDIDeviceConfigControl(qiro::ResourceLibrary* resources);
    ~QiroMIDIDeviceConfigControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    // The page's own operations, after those of ControlImpl; only Paint calls them.
    virtual void DrawModeList(HDC dc, int selected);
    virtual void DrawDeviceTable(HDC dc, const RECT& table, int mode);

    void DrawScrollBar(HDC dc, const RECT& bar, int total, int visible, int position);

    qiro::screens::MidiDeviceConfigParameters parameters;
    // What Paint chose for DrawDeviceTable: the list's columns, its selection and the headers.
    const std::vector<std::wstring>* currentFirstColumn;
    const std::vector<std::wstring>* currentSecondColumn;
    int currentSelection = 0;
    std::wstring firstHeader;
    std::wstring secondHeader;

    qiro::ImageList* backgroundList;
    qiro::ImageList* scrollUpList;
    qiro::ImageList* scrollDownList;
    qiro::ImageList* scrollTrackList;
    qiro::ImageList* tableFrameList;
    qiro::ImageList* rowSelectedList;
    qiro::ImageList* radioOffList;
    qiro::ImageList* radioOnList;
};
