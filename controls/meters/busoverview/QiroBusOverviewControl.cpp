/*
 * Draws the two-panel bus overview from the parameter table that SetParameter fills. Fixed colours
 * and image lists are fetched from the library at construction. The three named lists are fetched
 * in Initialise, so their names must be set before it runs. Paint fills the isolation frame, then
 * draws the panels, the bus cells, the number images and, last, one icon per panel. A single
 * IsolationCopyFrame serves both icons, so its icon state is set again before each one.
 */
#include "QiroBusOverviewControl.h"

#include "qiro/Gdi.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/meters/BusStates.h"
#include "qiro/meters/FieldFrame.h"
#include "qiro/meters/FieldSize.h"

using namespace qiro::meters;
using namespace qiro::meters::busoverview;

// Every fixed colour and list is looked up by name here, once, so the library must already hold
// them when the control is built.
QiroBusOverviewControl::QiroBusOverviewControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      font(library->GetFont(L"BusControl")),
      black(library->GetColor(L"Black")),
      borderActive(library->GetColor(L"Border Active")),
      grey170(library->GetColor(L"Grey 170")),
      fieldDark(library->GetColor(L"Field Dark")),
      indication(library->GetColor(L"BUS Indication")),
      auxOn(library->GetImageList(L"AUX Level Small On")),
      auxOff(library->GetImageList(L"AUX Level Small Off")),
      grp(library->GetImageList(L"GRP Level Small")),
      busFont1(library->GetImageList(L"BUS Font 1")),
      busFont16(library->GetImageList(L"BUS Font 16")),
      busFont17(library->GetImageList(L"BUS Font 17")),
      auxIsolation(library->GetImageList(L"AUX Level Isolation")),
      grpIsolation(library->GetImageList(L"GRP Level Small Isolation")),
      auxDotIsolation(library->GetImageList(L"AUX Level Dot Isolation"))
{
    isolationFrame.Reset();
    isolationFrame.Init(library);
}

void QiroBusOverviewControl::Initialise(int width, int height)
{
    // This is the only place the named lists are fetched. A name set after Initialise is stored
    // but never drawn, as the tests check.
    TableBase::Initialise(width, height);
    // No name was sent: no list, and the library is not asked for an empty name.
    const auto fetch = [this](const std::wstring& name) { return name.empty() ? nullptr : library->GetImageList(name); };
    namedList13 = fetch(parameters.list13);
    namedList11 = fetch(parameters.list11);
    namedList12 = fetch(parameters.list12);
}

bool QiroBusOverviewControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell gives false and changes nothing.
    return cell != nullptr && SetBusOverviewParameter(parameters, id, *cell);
}

void QiroBusOverviewControl::DrawBusCell(HDC dc, const POINT& at, const BusPanel& panel, int bus) const
{
    // Each bus has its own entry in the packed type, on and isolation words, read by bus index
    // 0-15.
    const int type = PackedBusState(panel.busTypes, bus);
    const int on = PackedBusState(panel.onStates, bus);
    const int isolated = PackedBusState(panel.isolationStates, bus);
    const auto k = static_cast<size_t>(bus);
    // Type 1 (GRP) uses image 1 when on and image 2 when off. The isolation list only replaces the
    // normal GRP list, and no dot is drawn.
    if (type == 1) {
        DrawListImage(isolated != 0 ? grpIsolation : grp, dc, on == 0 ? 2 : 1, at);
    } else if (type == 0) {
        // The whole enable array is passed, not just one entry, because outside offset mode a bus
        // takes the enable of its pair's even bus, as the tests show.
        const AuxCellInput input{panel.levels[k], panel.offsetValues[k], parameters.offsetMode, parameters.highestIndex};
        const int image = AuxCellImage(input, panel.offsetEnables, bus);
        // An off bus keeps the off list even when isolated, but it still gets the dot below.
        qiro::ImageList* list = on == 0 ? auxOff : (isolated != 0 ? auxIsolation : auxOn);
        DrawListImage(list, dc, image, at);
        // Types 2 and 3 fall through both branches and draw nothing.
        if (isolated != 0) DrawListImage(auxDotIsolation, dc, 0, POINT{at.x, at.y + 27});
    }
}

void QiroBusOverviewControl::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    // Too small a size returns before anything is drawn.
    if (!PaintableSize(w, h)) return;
    MemoryDC dc(target, RECT{0, 0, w, h});
    // The frame state is reapplied on every paint, so frame parameters set at any time take
    // effect.
    isolationFrame.SetState(static_cast<unsigned>(parameters.frameFirst), static_cast<unsigned>(parameters.frameSecond));
    isolationFrame.Fill(dc, RECT{0, 0, w, h});
    DrawOutline(dc, RECT{4, 0, w - 4, h});
    // Two black panels, y 4-46 and 50 to h - 4, with a 4 px gap between them. Each later step
    // draws over these fills.
    FillSolid(dc, RECT{8, 4, w - 8, 46}, black);
    FillSolid(dc, RECT{8, 50, w - 8, h - 4}, black);
    if (parameters.panel1Highlighted != 0) DrawHighlightFrame(dc, *this, RECT{5, 1, w - 5, 49}, black, indication);
    if (parameters.panel2Highlighted != 0) DrawHighlightFrame(dc, *this, RECT{5, 47, w - 5, h - 1}, black, indication);
    if (parameters.borderActive != 0) DrawBorderActiveBars(dc, w, h, borderActive);

    DrawListImage(namedList11, dc, 0, POINT{9, 34});
    DrawListImage(namedList12, dc, 1, POINT{9, 79});

    const BusPanel& panel1 = parameters.panels[0];
    const BusPanel& panel2 = parameters.panels[1];
    // Cells sit 5 px apart, so panel 1's bus 0 is at x 11 and bus 15 at x 86.
    for (int k = 0; k < kBusesPerPanel; ++k) DrawBusCell(dc, POINT{11 + 5 * k, 7}, panel1, k);
    const int lastBus = LastPanel2Bus(parameters.busCount);
    // Panel 2 restarts at column 0 for bus 17. With a count of 24, buses 17-24 give 8 cells at x
    // 11-46.
    for (int bus = 17; bus <= lastBus; ++bus) DrawBusCell(dc, POINT{11 + 5 * (bus - 17), 52}, panel2, bus - 17);

    DrawListImage(busFont1, dc, 0, POINT{10, 37});
    DrawListImage(busFont16, dc, 0, POINT{79, 37});
    DrawListImage(busFont17, dc, 0, POINT{10, 83});
    DrawListImage(namedList13, dc, 0, POINT{parameters.list13X, 83});

    const int icon1 = StateAggregate(UnpackBusStates(panel1.iconStates));
    const int icon2 = StateAggregate(UnpackBusStates(panel2.iconStates));
    // The one shared frame object gets panel 1's icon state right before panel 1's icon. Setting
    // panel 2's state first would draw panel 1 with the wrong state.
    isolationFrame.SetIconState(static_cast<unsigned>(icon1), static_cast<unsigned>(panel1.iconSecond));
    isolationFrame.DrawIcon(dc, 8, 0, icon1);
    isolationFrame.SetIconState(static_cast<unsigned>(icon2), static_cast<unsigned>(panel2.iconSecond));
    isolationFrame.DrawIcon(dc, 8, 46, icon2);
}
