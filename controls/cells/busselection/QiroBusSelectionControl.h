#pragma once

// A strip cell showing to which buses the channel is assigned: a grid of small coloured cells,
// one per bus, with the description and a lock sign or lock image.

#include "BusGrid.h"
#include "BusSelectionCell.h"
#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/Gdi.h"
#include "qiro/ImageList.h"

#include <array>

#include <windows.h>

class QiroBusSelectionControl : public ControlImpl, public ControlBase, public SwitchBase {
public:
    explicit QiroBusSelectionControl(qiro::ResourceLibrary* resources);
    ~QiroBusSelectionControl() override = default;

    void Initialise(int width, int height) override;
    void Paint(HDC dc, const SIZE& size) override;
    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override;

private:
    void DrawGrid(HDC dc);
    // One bus's face in its colour kind: filled, lit top and left, dark right and bottom.
    void DrawFace(HDC dc, const qiro::DcBrushSelection& brush, const qiro::DcPenSelection& pen,
                  const qiro::cells::Box& face, int colourKind);

    // "<base> Config Lock" and the colours by kind (AUX, GRP, MTX, GREY), fetched by Initialise.
    qiro::ImageList* lockList = nullptr;
    std::array<COLORREF, qiro::cells::kBusColourKinds> darkColours{};
    std::array<COLORREF, qiro::cells::kBusColourKinds> indicationColours{};
    std::array<COLORREF, qiro::cells::kBusColourKinds> highlightColours{};
    qiro::cells::BusSelectionParameters parameters;
};
