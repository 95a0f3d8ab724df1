// A control made of the framework alone: every base, every helper and a parameter of every
// kind. The render tool and the framework's tests drive it through CreateControl like any
// control library. Two parameters are deliberate faults for the fuzz tests to catch and replay:
// id 30 indexes the integer bars without a bounds check, and the text "throw" in id 31 makes
// Paint throw (which the shipped framework swallows and the hardened one does not).

#include "qiro/ControlBase.h"
#include "qiro/ControlImpl.h"
#include "qiro/ControlLibrary.h"
#include "qiro/ImageListDrawing.h"
#include "qiro/MemoryDC.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A level of 0..1 (anything else clamped, NaN as 0) as a bar height in pixels.
int BarHeight(double level, int fullHeight)
{
    if (std::isnan(level)) return 0;
    const double clamped = std::clamp(level, 0.0, 1.0);
    return static_cast<int>(clamped * fullHeight);
}

int ClampInt(long long value, int low, int high) { return static_cast<int>(std::clamp<long long>(value, low, high)); }

class FrameworkTestControl : public ControlImpl, public ControlBase, public SwitchBase, public EncoderBase {
public:
    explicit FrameworkTestControl(qiro::ResourceLibrary* resources) : ControlBase(resources) {}

    void Initialise(int width, int height) override
    {
        ControlBase::Initialise(width, height, baseColour + L" Bright");
        if (backgroundImages != 0) SetBackgroundImages(activeBackground, inactiveBackground, width, height);
    }

    void Paint(HDC target, const SIZE& size) override
    {
        if (throwText == L"throw") throw std::runtime_error("asked to throw");
        MemoryDC dc(target, RECT{0, 0, size.cx, size.cy});
        const RECT all{0, 0, size.cx, size.cy};
        if (backgroundImages != 0) {
            DrawBackgroundImage(active, dc, 0, POINT{0, 0}, 0);
        } else {
            FillBackground(dc, all, active);
        }
        DrawBevel(dc, RECT{4, 4, 40, 30}, sunken == 1);
        DrawOutline(dc, RECT{2, 2, size.cx - 2, size.cy - 2});
        DrawListImageAlpha(library->GetImageList(iconList), dc, iconIndex, POINT{8, 8});
        FillBlackArea(dc, library);
        const COLORREF meter = library->GetColor(L"Meter");
        FillRectGreyed(dc, RECT{64, 79 - BarHeight(level, 30), 80, 79}, active, meter);
        // Integer bars grow up to y = 44, level bars down from y = 4, four pixels apart.
        int x = 44;
        for (int value : bars) {
            if (x >= size.cx - 4) break;
            const int height = ClampInt(value, 0, 20);
            FillRectGreyed(dc, RECT{x, 44 - height, x + 3, 44}, active, meter);
            x += 4;
        }
        x = 44;
        const COLORREF meterPeak = library->GetColor(L"Meter Peak");
        for (double value : levels) {
            if (x >= size.cx - 4) break;
            FillRectGreyed(dc, RECT{x, 4, x + 3, 4 + BarHeight(value, 18)}, active, meterPeak);
            x += 4;
        }
        SelectObject(dc, library->GetFont(L"Field Description"));
        SetTextColor(dc, library->GetColor(L"White"));
        SetBkMode(dc, TRANSPARENT);
        int y = 32;
        for (const std::wstring& line : lines) {
            if (y >= size.cy) break;
            TextOutW(dc, 6, y, line.c_str(), static_cast<int>(line.size()));
            y += 10;
        }
        if (!labels.empty()) {
            const auto index = static_cast<size_t>(ClampInt(labelIndex, 0, static_cast<int>(labels.size()) - 1));
            TextOutW(dc, 6, y, labels[index].c_str(), static_cast<int>(labels[index].size()));
        }
        if (switchOn != -1) {
            DrawFunctionKey(dc, all, library, keyLabel, baseColour, switchOn == 1, active == 1, marked > 0);
        }
        if (locked != 0) DrawLockGlyph(dc, RECT{84, 0, size.cx, size.cy}, library->GetColor(L"Lock"), locked);
        if (uncheckedBar != -1) {
            // Deliberately unchecked: past the vector's end the hardened flavour stops here.
            const int height = ClampInt(bars[static_cast<size_t>(uncheckedBar)], 0, 20);
            FillRectGreyed(dc, RECT{size.cx - 8, 44 - height, size.cx - 4, 44}, active, meter);
        }
    }

    bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) override
    {
        switch (id) {
        case 1: return cell->read(active);
        case 2: return cell->read(baseColour);
        case 3: return cell->read(level);
        case 4: return cell->read(bars);
        case 5: return cell->read(levels);
        case 6: return cell->read(labels);
        case 7: return cell->read(lines);
        case 8: return cell->read(switchOn);
        case 9: return cell->read(keyLabel);
        case 10: return cell->read(marked);
        case 11: return cell->read(sunken);
        case 12: return cell->read(locked);
        case 13: return cell->read(iconList);
        case 14: return cell->read(iconIndex);
        case 15: return cell->read(labelIndex);
        case 20: return cell->read(backgroundImages);
        case 21: return cell->read(activeBackground);
        case 22: return cell->read(inactiveBackground);
        case 30: return cell->read(uncheckedBar);
        case 31: return cell->read(throwText);
        default: return false;
        }
    }

private:
    int active = 1;
    std::wstring baseColour = L"Field";
    double level = 0;
    std::vector<int> bars;
    std::vector<double> levels;
    std::vector<std::wstring> labels;
    std::list<std::wstring> lines;
    int switchOn = -1;
    std::wstring keyLabel;
    int marked = 0;
    int sunken = 0;
    int locked = 0;
    std::wstring iconList;
    int iconIndex = 0;
    int labelIndex = 0;
    int backgroundImages = 0;
    std::wstring activeBackground;
    std::wstring inactiveBackground;
    int uncheckedBar = -1;
    std::wstring throwText;
};

} // namespace

QIRO_CONTROL_LIBRARY(FrameworkTestControl)
