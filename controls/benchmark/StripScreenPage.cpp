/*
 * Builds one strip-screen page and times its frames. The page holds 64 level cells from one loaded
 * library in an 8 by 8 grid, plus an EQ curve and the meters from their scene files, all collected
 * as PlacedControls. DrawFrame paints each at its own viewport origin onto one 1280 x 800 canvas.
 * After an untimed frame, the median frame is set against one BitBlt of the whole page, and the
 * page can be written as a PNG.
 */
#include "StripScreenPage.h"

#include "BenchmarkTiming.h"
#include "LevelCell.h"
#include "SceneControl.h"
#include "qiro/Gdi.h"
#include "qiro/Stopwatch.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace benchmark {

namespace {

// The level cell's parameter ids.
using Id = qiro::cells::LevelCellId;

// The grid covers 8 x 100 = 800 by 8 x 82 = 656 pixels, and the EQ curve starts at x = 840 to its
// right.
constexpr int kPageWidth = 1280;
constexpr int kPageHeight = 800;
constexpr int kCellWidth = 100;
constexpr int kCellHeight = 82;
constexpr int kColumns = 8;
constexpr int kRows = 8;
constexpr POINT kEqCurveAt{840, 20};

// A control of the page, drawn with its top-left corner at `at`.
struct PlacedControl {
    // Not owned: cells, eqCurve and meters in RunStripScreenPage keep each control alive while the
    // page list is used.
    qiro::Control* control;
    POINT at;
    int width;
    int height;
};

// A level cell made by the library's CreateControl; destroyed with the object.
class LevelCell {
public:
    LevelCell(const qiro::Module& module, qiro::ResourceLibrary& resources, int stripIndex)
    {
        const auto create = module.function<CreateControlFunction>("CreateControl");
        // Throws when the library has no CreateControl or it gives no control.
        control_ = create != nullptr ? create(&resources) : nullptr;
        if (control_ == nullptr) throw std::runtime_error("the level cell library gave no control");
        // As the strip screen sets a cell: its strip's parity, then the values of that strip.
        qiro::Control& c = *control_;
        c.SetValue(Id::BaseColourName, std::wstring(L"EQ"));
        c.SetValue(Id::UseStripParity, 1);
        c.SetValue(Id::StripIndex, stripIndex);
        c.Initialise(kCellWidth, kCellHeight);
        // Every seventh strip from index 3 (3, 10, 17, ...) is disabled, so the page mixes enabled
        // and disabled cells.
        c.SetValue(Id::Enabled, stripIndex % 7 == 3 ? 0 : 1);
        c.SetValue(Id::Description, std::wstring(stripIndex % 2 == 0 ? L"GAIN" : L"TRIM"));
        c.SetValue(Id::SubDescription, std::wstring(L"dig"));
        c.SetValue(Id::Unit, std::wstring(L"dB"));
        c.SetValue(Id::ValueType, 1);
        // Values climb 0.9 per strip: strip 0 shows -48.0 and strip 63 shows -48.0 + 56.7 = 8.7.
        c.SetValue(Id::DoubleValue, -48.0 + 0.9 * stripIndex);
        c.SetValue(Id::FunctionGroupText, L"EQ " + std::to_wstring(stripIndex % 4 + 1));
        c.SetValue(Id::StatusImageIndex, stripIndex % 3);
        c.SetValue(Id::StatusImageListActive, std::wstring(L"Iso Trim Copy"));
        c.SetValue(Id::StatusImageListInactive, std::wstring(L"Iso Trim Copy"));
        c.SetValue(Id::SwitchShown, 1);
        c.SetValue(Id::SwitchState, stripIndex % 2);
        c.SetValue(Id::SwitchOnLabel, std::wstring(L"ON"));
        c.SetValue(Id::SwitchOffLabel, std::wstring(L"OFF"));
        c.SetValue(Id::SelectedBand, stripIndex % 5);
        c.SetValue(Id::OwnBand, 1);
    }
    ~LevelCell()
    {
        if (control_ != nullptr) control_->Destroy();
    }
    LevelCell(const LevelCell&) = delete;
    LevelCell& operator=(const LevelCell&) = delete;
    qiro::Control* get() const { return control_; }

private:
    qiro::Control* control_ = nullptr;
};

void DrawFrame(const qiro_testkit::Canvas& page, const std::vector<PlacedControl>& controls)
{
    for (const PlacedControl& placed : controls) {
        // Each control draws from its own 0,0, so the viewport origin moves it into place. The
        // origin is reset afterwards so the BitBlt and the PNG see the page at 0,0.
        SetViewportOrgEx(page.dc(), placed.at.x, placed.at.y, nullptr);
        placed.control->Draw(page.dc(), placed.width, placed.height, false);
    }
    SetViewportOrgEx(page.dc(), 0, 0, nullptr);
    // The flush makes the frame's batched GDI work finish before the stopwatch stops.
    GdiFlush();
}

} // namespace

void RunStripScreenPage(const StripScreenFiles& files, qiro::ResourceLibrary& resources, int frames,
                        const std::wstring& picture)
{
    // Declared before the cells, so it is unloaded only after their destructors have called
    // Destroy.
    const qiro::Module levelLibrary(files.levelControl.c_str());
    if (!levelLibrary) throw std::runtime_error(qiro::narrow(files.levelControl) + ": cannot be loaded");
    std::vector<std::unique_ptr<LevelCell>> cells;
    std::vector<PlacedControl> page;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Indices run row by row from 0 to 63: row 2, column 5 is 2 x 8 + 5 = 21, placed at
            // (500, 164).
            const int stripIndex = row * kColumns + column;
            // LevelCell can be neither copied nor moved, so the vector holds unique_ptrs; meters
            // does the same for SceneControl.
            cells.push_back(std::make_unique<LevelCell>(levelLibrary, resources, stripIndex));
            page.push_back({cells.back()->get(), POINT{column * kCellWidth, row * kCellHeight}, kCellWidth, kCellHeight});
        }
    }
    SceneControl eqCurve(files.eqCurveControl, files.eqCurveScene, resources);
    page.push_back({&eqCurve.control(), kEqCurveAt, eqCurve.width(), eqCurve.height()});
    std::vector<std::unique_ptr<SceneControl>> meters;
    for (const PageControl& meter : files.meters) {
        meters.push_back(std::make_unique<SceneControl>(meter.control, meter.scene, resources));
        page.push_back({&meters.back()->control(), meter.at, meters.back()->width(), meters.back()->height()});
    }

    qiro_testkit::Canvas canvas(kPageWidth, kPageHeight);
    // One untimed frame first, as for single controls.
    DrawFrame(canvas, page);
    const double frame = MedianTicks(frames, [&] {
        Stopwatch stopwatch;
        DrawFrame(canvas, page);
        return stopwatch.ElapsedTicks();
    });
    // The picture is taken after the timed frames, so it shows the page as last drawn. A failed
    // write only warns, and the timing still prints.
    if (!picture.empty() && !canvas.writePng(picture)) {
        std::fprintf(stderr, "strip-screen page: %s cannot be written\n", qiro::narrow(picture).c_str());
    }
    // The reference copies the whole 1280 x 800 page once per sample.
    const double blit = MedianBitBltTicks(canvas, kPageWidth, kPageHeight, frames);
    const double us = MicrosecondsPerTick();
    std::printf("%-32s %4d x %-4d frames %5d  Frame %8.1f us  BitBlt %7.1f us  ratio %6.1f  (%zu level cells, 1 EQ curve, %zu meters)\n",
                "strip-screen page", kPageWidth, kPageHeight, frames, frame * us, blit * us,
                blit > 0 ? frame / blit : 0.0, cells.size(), meters.size());
}

} // namespace benchmark
