/*
 * Paints a bridge from the parameters SetParameter stored, in a fixed order: the frame and
 * selection background, the scale texts and label, then each of the eight slots. Colours and fonts
 * come from the resource library once, in the constructor; the variant decides which extra colours
 * are fetched and which layout Initialise picks. Each slot's bars and strips are collected in the
 * segments batch and filled together before its bus box is drawn over them.
 */
#include "EightMeterBridge.h"

#include "qiro/MemoryDC.h"
#include "qiro/meters/FieldSize.h"
#include "qiro/drawing/GdiText.h"
#include "qiro/drawing/ScreenDrawing.h"
#include "qiro/meters/CornerText.h"

using namespace qiro::meters;
using namespace qiro::meters::bridge;
using qiro::drawing::ToRect;

namespace {

constexpr COLORREF kBorder = RGB(0x3B, 0x3B, 0x3B);

void TextAtCorner(HDC dc, const TextAt& at) { DrawTextAtCorner(dc, at.text, at.x, at.y); }

} // namespace

EightMeterBridge::EightMeterBridge(qiro::ResourceLibrary* resources, const BridgeVariant& variant)
    : TableBase(resources),
      variant(variant),
      black(library->GetColor(L"Black")),
      white(library->GetColor(L"White")),
      fieldDark(library->GetColor(L"Field Dark")),
      grey70(library->GetColor(L"Grey 70")),
      auxBright(library->GetColor(L"AUX Bright")),
      auxIndication(library->GetColor(L"AUX Indication")),
      grpBright(library->GetColor(L"GRP Bright")),
      grpIndication(library->GetColor(L"GRP Indication")),
      mtxBright(library->GetColor(L"MTX Bright")),
      mtxIndication(library->GetColor(L"MTX Indication")),
      eqIndication(library->GetColor(L"EQ Indication")),
      labelFont(library->GetFont(L"8MeterControlLabel")),
      zeroFont(library->GetFont(L"8MeterControlZero")),
      overloadFont(library->GetFont(L"8MeterControlOVL")),
      green(kFixedGreen),
      yellow(kFixedYellow)
{
    // Only the palette variant reads meterSelection here; for the eight-meter bridge it stays 0,
    // and green and yellow keep the fixed values.
    if (variant.paletteSegments) {
        green = library->GetColor(L"Meter Segment Colour Green");
        yellow = library->GetColor(L"Meter Segment Colour Yellow");
        meterSelection = library->GetColor(L"Meter Selection");
    }
}

void EightMeterBridge::Initialise(int width, int height)
{
    TableBase::Initialise(width, height);
    // The layout is fixed from option3 at this point, so id 3 must be set before Initialise; a
    // later change reaches the drawing only through another Initialise. Until then layoutIndex is
    // 0, which is the compact mix layout.
    layoutIndex = ChooseLayout(variant, parameters.option3);
}

bool EightMeterBridge::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching the parameters.
    return cell != nullptr && SetBridgeParameter(parameters, variant, id, *cell);
}

void EightMeterBridge::Paint(HDC target, const SIZE& size)
{
    const int w = size.cx;
    const int h = size.cy;
    if (!PaintableSize(w, h)) return;
    // Every later call draws into dc, which is built over target for the whole field.
    MemoryDC dc(target, RECT{0, 0, w, h});
    const BridgeLayout& layout = LayoutOf(variant, layoutIndex);
    PaintFrame(dc, w, h);
    PaintScale(dc, layout);
    for (int slot = 0; slot < kSlots; ++slot) PaintSlot(dc, layout, slot);
}

void EightMeterBridge::PaintFrame(HDC dc, int w, int h)
{
    FillSolid(dc, RECT{0, 0, w, h}, library->GetColor(variant.outerFill));
    qiro::drawing::DrawBorder(dc, ToRect(Inset(variant.borderInsets, w, h)), kBorder);
    // The eight-meter bridge asks for its selection colour only when it is shown.
    const COLORREF selection = !parameters.selected ? black
                               : variant.paletteSegments ? meterSelection
                                                         : library->GetColor(L"Meter Selection");
    FillSolid(dc, ToRect(Inset(variant.innerInsets, w, h)), selection);
}

void EightMeterBridge::PaintScale(HDC dc, const BridgeLayout& layout)
{
    SetBkMode(dc, TRANSPARENT);
    for (const Box& line : layout.fieldDarkLines) FillSolid(dc, ToRect(line), fieldDark);
    SetBkColor(dc, black);
    // Texts are black on the selection fill and white on the black field.
    SetTextColor(dc, parameters.selected ? black : white);
    qiro::drawing::SelectLibraryFont(dc, zeroFont);
    TextAtCorner(dc, layout.scale[0]);
    TextAtCorner(dc, layout.scale[1]);
    TextAtCorner(dc, layout.scale[2]);
    // The mix meter hides the "6" in its compact layout, where option3 is 0; the eight-meter
    // bridge always draws it.
    if (!variant.sixFollowsLayoutId || parameters.option3 != 0) TextAtCorner(dc, layout.six);
    TextAtCorner(dc, layout.scale[3]);
    qiro::drawing::SelectLibraryFont(dc, overloadFont);
    TextAtCorner(dc, layout.overload);
    qiro::drawing::SelectLibraryFont(dc, labelFont);
    qiro::drawing::DrawTextInBox(dc, parameters.label, layout.label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void EightMeterBridge::PaintSlot(HDC dc, const BridgeLayout& layout, int slot)
{
    const int x = SlotX(slot);
    // Slot 1 sits at x 28; with channel type 2 and stereo display 1 it draws two 4-px bars at 28
    // and 33 instead of one 9-px bar.
    const bool stereo = ShowsStereo(parameters.Value(kChannelType, slot), parameters.StereoDisplay(variant));
    DrawMeterBar(layout,
                 Bar{x, parameters.Value(kLeftLevel, slot), parameters.Value(kLeftPeak, slot),
                     parameters.Value(kLeftOverload, slot), stereo});
    if (stereo) {
        DrawMeterBar(layout,
                     Bar{x + 5, parameters.Value(kRightLevel, slot), parameters.Value(kRightPeak, slot),
                         parameters.Value(kRightOverload, slot), true});
    }
    DrawGainReductionStrip(layout, x, parameters.Value(kLeftGainReduction, slot), stereo);
    if (stereo) DrawGainReductionStrip(layout, x + 5, parameters.Value(kRightGainReduction, slot), true);
    // A wide bus box reaches under the next slot, whose strip covers the box's outer frame.
    segments.Fill(dc);
    DrawBusTypeBox(dc, layout, slot);
}

void EightMeterBridge::DrawMeterBar(const BridgeLayout& layout, const Bar& bar)
{
    BarGeometry geometry = layout.bar;
    geometry.width = bar.narrow ? 4 : 9;
    const int base = layout.barBase;
    // Each segment is filled once, in the colour it ends with: lit, the held peak, or grey.
    const auto peak = variant.heldPeaks ? MixMeterPeakSegment(bar.peak, bar.level) : std::nullopt;
    for (int j = 0; j < kBridgeLight.cap; ++j) {
        SegmentLight light = SegmentColour(bar.level, j, kBridgeLight);
        // The held-peak segment is lit in its own colour even when it lies above the level.
        if (peak == j) light = qiro::meters::LitColour(j, kBridgeLight);
        segments.Add(SegmentBox(bar.x, base, geometry, j), light == SegmentLight::Unlit ? grey70 : LitColour(light));
    }
    // In the eight-meter layout, base 74 minus 63 and minus 59 gives rows 11 to 15; only overload
    // value 1 lights the cell.
    const Box overload{bar.x, base - layout.overloadTop, bar.x + geometry.width, base - layout.overloadBottom};
    segments.Add(overload, bar.overload == 1 ? eqIndication : grey70);
}

void EightMeterBridge::DrawGainReductionStrip(const BridgeLayout& layout, int x, int reduction, bool narrow)
{
    BarGeometry geometry = layout.bar;
    geometry.width = narrow ? 4 : 9;
    for (int k = 0; k < kGainReductionSegments; ++k) {
        segments.Add(GainReductionBox(x, layout.gainReductionTop, geometry, k),
                     GainReductionLit(reduction, k) ? eqIndication : grey70);
    }
}

void EightMeterBridge::DrawBusTypeBox(HDC dc, const BridgeLayout& layout, int slot)
{
    const int channelType = parameters.Value(kChannelType, slot);
    // Channel type 0 draws no box at all, frame included.
    if (channelType == 0) return;
    // Slot 4 at x 73 in the eight-meter layout, with a non-mono type and stereo display 0, gives
    // the wide box (73, 117, 97, 125).
    const Box box = BusBox(SlotX(slot), layout.busBoxTop, BusBoxExtraWidth(channelType, parameters.StereoDisplay(variant)));
    const COLORREF frame = variant.busBoxFrameShowsSelection && parameters.selected ? meterSelection : black;
    // The frame lies one pixel outside the box on every side.
    qiro::drawing::DrawBorder(dc, RECT{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1}, frame);
    COLORREF fill = 0;
    COLORREF edge = 0;
    switch (parameters.Value(kBusKind, slot)) {
    case 0: fill = auxBright; edge = auxIndication; break;
    case 1: fill = grpBright; edge = grpIndication; break;
    case 2: fill = mtxBright; edge = mtxIndication; break;
    // An unknown bus kind leaves the frame drawn but no fill or edge.
    default: return;
    }
    FillSolid(dc, ToRect(box), fill);
    qiro::drawing::DrawBorder(dc, ToRect(box), edge);
}

// Any light other than Green gives yellow; DrawMeterBar maps Unlit to grey before calling this.
COLORREF EightMeterBridge::LitColour(SegmentLight light) const { return light == SegmentLight::Green ? green : yellow; }
