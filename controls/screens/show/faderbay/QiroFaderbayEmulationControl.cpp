/*
 * Paints one channel strip of the emulated fader bay into a memory DC over the whole client area.
 * SetParameter stores incoming values into `parameters` through SetFaderbayParameter, and Paint
 * reads them back on every repaint. Paint first fills the background in the even or odd colour,
 * chosen by the strip index's parity. It then calls the Draw helpers in a fixed back-to-front
 * order and ends with the bevel. The constructor looks up the display font, the fader scale list,
 * the empty ring list and the ring polygons once. Every other image list is fetched by
 * EmulationList while drawing.
 */
#include "QiroFaderbayEmulationControl.h"

#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"
#include "qiro/drawing/GdiText.h"

using namespace qiro::faderbay;
using qiro::drawing::Box;

namespace {

// Pixel positions in strip coordinates. The tests assert them directly, for example the ring image
// at (10, 0) and the ON button at (27, 185).
constexpr POINT kLedRingAt{10, 0};
constexpr POINT kPreLedAt{27, 165};
constexpr POINT kMuteSafeLedAt{62, 218};
constexpr POINT kOnButtonAt{27, 185};
constexpr POINT kSoloSelAt{18, 498};
constexpr Box kFButton{11, 80, 42, 111};
constexpr Box kIsoButton{57, 80, 88, 111};
constexpr POINT kLcdAt{11, 120};
// The LCD text is centred inside this box, which lies within the LCD image drawn at kLcdAt.
constexpr Box kLcdText{20, 129, 80, 143};
constexpr POINT kMuteVcaDisplayAt{60, 370};
constexpr int kMuteVcaLedX = 66;
constexpr int kMuteVcaLedTop = 377;
// LED i sits at y = 377 + 11 * i, so place 3 is at 410 and place 7 is at 454.
constexpr int kMuteVcaLedPitch = 11;
constexpr POINT kFaderScalesAt{15, 234};
// FillSolid leaves the right and bottom edges out, so the stripe covers x 34 to 36 and y 257 to
// 469. The test checks x 36 as coloured and x 37 as not.
constexpr RECT kStripe{34, 257, 37, 470};
constexpr int kFaderKnobX = 18;

} // namespace

// The ring polygons are copied into a member once, so painting never recomputes them. Lists
// fetched here must already be registered in the library when the control is built.
QiroFaderbayEmulationControl::QiroFaderbayEmulationControl(qiro::ResourceLibrary* resources)
    : TableBase(resources),
      EmulationControl(library),
      displayFont(library->GetFont(L"Emulation Display")),
      faderScales(library->GetImageList(L"Emulation Fader Scales")),
      emptyLedRing(library->GetImageList(L"Emulation Led Ring Empty")),
      ledRingSegments(LedRingSegments())
{
}

void QiroFaderbayEmulationControl::Initialise(int width, int height)
{
    // No control-specific sizing is done: layout comes from the fixed constants above.
    TableBase::Initialise(width, height);
}

bool QiroFaderbayEmulationControl::SetParameter(std::int16_t id, const qiro::ValueCell* cell)
{
    // A null cell is refused without touching `parameters`. Checking the id and its value kind is
    // left to SetFaderbayParameter: id 3 takes only text, ids 1 to 28 and 30 are accepted, 29 is
    // refused.
    return cell != nullptr && SetFaderbayParameter(parameters, id, *cell);
}

void QiroFaderbayEmulationControl::Paint(HDC target, const SIZE& size)
{
    const RECT whole{0, 0, size.cx, size.cy};
    // Every helper below draws into this memory DC, never into `target` directly.
    MemoryDC dc(target, whole);
    // Parity follows the signed remainder, so -1 counts as odd and -2 as even.
    const bool odd = IsOddStrip(parameters.stripIndex);
    FillSolid(dc, whole,
              library->GetColor(odd ? L"Emulation Fader Window Background Odd"
                                    : L"Emulation Fader Window Background Even"));
    // Order matters because later drawing covers earlier: the background comes first and the bevel
    // last.
    LedRing(dc, odd);
    DrawLeds(dc, odd);
    DrawButtons(dc, odd);
    DrawLcd(dc, odd);
    DrawMuteVcaLeds(dc, odd);
    DrawFader(dc, odd);
    DrawBevel(dc, whole, false);
}

void QiroFaderbayEmulationControl::LedRing(HDC dc, bool odd)
{
    const int mask = parameters.ledRingMask;
    // A mask of -1 hides the ring entirely, with neither the empty image nor any segment. A mask
    // of 0 shows the empty ring with no segment lit.
    if (!ShowsLedRing(mask)) return;
    DrawListImage(emptyLedRing, dc, odd ? 1 : 0, kLedRingAt, 0);
    const COLORREF colour = library->GetColor(L"Emulation Led Ring Led Yellow");
    const qiro::Brush brush = qiro::MakeSolidBrush(colour);
    const qiro::Pen pen = qiro::MakeSolidPen(colour);
    // Both brush and pen stay selected for every Polygon call in the loop. Because they share the
    // ring colour, each segment is filled and outlined alike.
    const qiro::SelectionGuard brushBack(dc, brush.get());
    const qiro::SelectionGuard penBack(dc, pen.get());
    for (int i = 0; i < kRingSegments; ++i) {
        // Bit i of the mask lights segment i. Bits above the last segment are never read, since
        // the loop stops at kRingSegments.
        if (!SegmentLit(mask, i)) continue;
        POINT points[5];
        // Each segment has five points, the last repeating the first.
        for (int c = 0; c < 5; ++c) points[c] = POINT{ledRingSegments[i][c].x, ledRingSegments[i][c].y};
        Polygon(dc, points, 5);
    }
}

void QiroFaderbayEmulationControl::DrawLeds(HDC dc, bool odd)
{
    // The name gives the unlit image of the dark or light set, and only a value of exactly 1 adds
    // one. For example, an odd strip with PRE lit gives 2 + 1 = 3, while a value of 2 stays unlit.
    const int pre = LookupEmulationName(odd ? L"PRE_WHITE_LIGHT" : L"PRE_WHITE_DARK") +
                    (parameters.preLit == 1 ? 1 : 0);
    DrawListImage(EmulationList(List::LedPre), dc, pre, kPreLedAt, 0);
    const int muteSafe = LookupEmulationName(odd ? L"MUTESAFE_WHITE_LIGHT" : L"MUTESAFE_WHITE_DARK") +
                         (parameters.muteSafeLit == 1 ? 1 : 0);
    DrawListImage(EmulationList(List::LedMuteSafe), dc, muteSafe, kMuteSafeLedAt, 0);
}

void QiroFaderbayEmulationControl::DrawButtons(HDC dc, bool odd)
{
    const FaderbayParameters& p = parameters;
    // Even strips use images 0 to 2 and odd strips 3 to 5. The first state wins when both are set,
    // and only a value of 1 counts as set.
    DrawListImage(EmulationList(List::OnButton), dc, OnButtonImage(odd, p.onGreen, p.onRed), kOnButtonAt, 0);
    DrawListImage(EmulationList(List::SoloSelButton), dc, SoloSelImage(odd, p.soloSelFirst, p.soloSelSecond),
                  kSoloSelAt, 0);
    // As with the LEDs, only 1 lights a button; any other value draws the white image.
    const bool fLit = p.fLit == 1;
    const bool isoLit = p.isoLit == 1;
    const wchar_t* fImage = odd ? (fLit ? L"RECTSMALL_YELLOW_LIGHT" : L"RECTSMALL_WHITE_LIGHT")
                                : (fLit ? L"RECTSMALL_YELLOW_DARK" : L"RECTSMALL_WHITE_DARK");
    const wchar_t* isoImage = odd ? (isoLit ? L"RECTSMALL_RED_LIGHT" : L"RECTSMALL_WHITE_LIGHT")
                                  : (isoLit ? L"RECTSMALL_RED_DARK" : L"RECTSMALL_WHITE_DARK");
    // "F" is drawn before "ISO", so the small-button list records F's call first.
    DrawEmulationButton(dc, kFButton, L"TYPE_RECTANGULAR_SMALL", L"F", fLit, fImage);
    DrawEmulationButton(dc, kIsoButton, L"TYPE_RECTANGULAR_SMALL", L"ISO", isoLit, isoImage);
}

void QiroFaderbayEmulationControl::DrawLcd(HDC dc, bool odd)
{
    DrawListImage(EmulationList(List::LcdDisplay), dc, odd ? 1 : 0, kLcdAt, 0);
    // LcdText keeps at most six characters. An empty result leaves just the LCD image.
    const std::wstring text = LcdText(parameters.lcdText);
    if (text.empty()) return;
    // The transparent background keeps the LCD image visible behind the glyphs.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    qiro::drawing::SelectLibraryFont(dc, displayFont);
    qiro::drawing::DrawTextInBox(dc, text, kLcdText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void QiroFaderbayEmulationControl::DrawMuteVcaLeds(HDC dc, bool odd)
{
    DrawListImage(EmulationList(List::MuteVcaDisplay), dc, odd ? 1 : 0, kMuteVcaDisplayAt, 0);
    qiro::ImageList* leds = EmulationList(List::MuteVcaLed);
    for (int i = 0; i < kMuteVcaLeds; ++i) {
        // Both groups set gives purple, group A alone blue, group B alone red. Neither set gives
        // null, and the place is skipped; only a value of 1 in group A counts.
        const wchar_t* name = MuteVcaLedName(parameters.groupA[static_cast<std::size_t>(i)],
                                             parameters.groupB[static_cast<std::size_t>(i)]);
        if (name == nullptr) continue;
        const int index = LookupEmulationName(name);
        // A name missing from the table gives a negative index, and that LED is skipped rather
        // than drawn with a bad index.
        if (index < 0) continue;
        DrawListImage(leds, dc, index, POINT{kMuteVcaLedX, kMuteVcaLedTop + kMuteVcaLedPitch * i}, 0);
    }
}

void QiroFaderbayEmulationControl::DrawFader(HDC dc, bool odd)
{
    DrawListImage(faderScales, dc, odd ? 1 : 0, kFaderScalesAt, 0);
    // Bits 1, 2 and 4 give red, green and blue, and bit 8 halves green. For example, 1 + 8 gives
    // (255, 127, 0).
    const Rgb stripe = StripeColour(parameters.stripeBits);
    FillSolid(dc, kStripe, RGB(stripe.red, stripe.green, stripe.blue));
    // The knob is drawn after the stripe so it covers it. Its top runs from 432 at position 0 up
    // to 239 at position 519.
    DrawListImage(EmulationList(List::Fader), dc, 0, POINT{kFaderKnobX, FaderKnobTop(parameters.faderPosition)},
                  0);
}
