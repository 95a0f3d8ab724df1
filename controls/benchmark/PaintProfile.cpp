/*
 * Profiles one control's paint by phase. RouteControlImports rewrites import-table slots of the
 * control's module, so each listed GDI or USER call runs through a timing stub. TimedResources
 * wraps the resource library, so look-ups and image-list draws are timed too. Every timing goes
 * through PhaseTimer into the file-wide totals, functionTotals and listTotals, which all calls in
 * the process share. PrintPaintProfile takes an unrouted median, routes the imports, warms up,
 * clears the counts, times the draws again and prints per phase, per function and per image list.
 */
#include "PaintProfile.h"

#include "BenchmarkTiming.h"
#include "qiro/Stopwatch.h"
#include "qiro/Text.h"
#include "qiro_testkit/Canvas.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include <windows.h>

namespace benchmark {

namespace {

// Count is no phase but the number of phases, sizing the arrays; kPhaseNames must list one name
// per phase in the same order.
enum class Phase { Surface, Lookups, Objects, Text, Images, Shapes, Copy, Count };

constexpr std::array<const char*, static_cast<size_t>(Phase::Count)> kPhaseNames{
    "surface set-up", "resource look-ups", "GDI objects", "text", "image lists", "fills, lines, state", "final copy"};

struct PhaseTotals {
    // Sums over every timed call since the last reset, indexed by Phase.
    std::array<std::int64_t, static_cast<size_t>(Phase::Count)> ticks{};
    std::array<std::int64_t, static_cast<size_t>(Phase::Count)> calls{};
};

PhaseTotals totals;

// Time and calls of one line of the tables under the phases.
struct CallTotals {
    std::int64_t ticks = 0;
    std::int64_t calls = 0;
};
// Image-list draws by list name and kind of draw.
std::map<std::string, CallTotals> listTotals;

// Per imported function, with the phase it counts in.
struct FunctionTotals : CallTotals {
    // Route overwrites this default. The SelectObject lines keep Shapes because nothing sets their
    // phase.
    Phase phase = Phase::Shapes;
};
// Keyed by import name. A std::map keeps its elements in place as names are added, so the pointers
// held by stubs stay valid.
std::map<std::string, FunctionTotals> functionTotals;

// Times one call into the phase's totals (and the function's, when it has a line).
class PhaseTimer {
public:
    // stopwatch_ is declared last and so starts last, just before the wrapped call runs inside the
    // timer's scope.
    explicit PhaseTimer(Phase phase, CallTotals* line = nullptr) : phase_(static_cast<size_t>(phase)), line_(line)
    {
    }
    // The phase is charged even when there is no line.
    ~PhaseTimer()
    {
        const std::int64_t ticks = stopwatch_.ElapsedTicks();
        totals.ticks[phase_] += ticks;
        ++totals.calls[phase_];
        if (line_ != nullptr) {
            line_->ticks += ticks;
            ++line_->calls;
        }
    }
    // Not copyable, so each timing is added exactly once.
    PhaseTimer(const PhaseTimer&) = delete;
    PhaseTimer& operator=(const PhaseTimer&) = delete;

private:
    size_t phase_;
    CallTotals* line_;
    Stopwatch stopwatch_;
};

// The import-table slot through which `module` calls `function`, or null.
void** ImportSlot(HMODULE module, const char* function)
{
    // Walks the PE headers of the loaded module: from the DOS header to the NT headers, to the
    // import directory. Each imported DLL's descriptor is read until one with a zero Name ends the
    // list.
    auto* base = reinterpret_cast<std::uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    // A module with no import directory has no slot to patch.
    if (directory.VirtualAddress == 0) return nullptr;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name != 0; ++entry) {
        // Names come from OriginalFirstThunk when present, since the loader overwrites FirstThunk
        // with addresses. The two arrays run in step, so the slot at a name's position is that
        // name's slot.
        const DWORD namesAt = entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk;
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + namesAt);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            // Imports by ordinal carry no name to match and are skipped.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
                // The first match across all imported DLLs wins.
                return reinterpret_cast<void**>(&slots->u1.Function);
            }
        }
    }
    return nullptr;
}

void Patch(void** slot, void* stub)
{
    DWORD protection = 0;
    // Write access is opened for one pointer and the old protection put back. If VirtualProtect
    // fails the slot is left alone and that call goes untimed.
    if (!VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection)) return;
    *slot = stub;
    VirtualProtect(slot, sizeof(void*), protection, &protection);
}

// One timing stub per imported function (Tag tells them apart); the first module patched gives
// the real function, which is the same for every control library in the process.
template <int Tag, class Result, class... Arguments>
struct Stub {
    // Set only on the first Route for this Tag. Routing a module whose slot already holds this
    // stub therefore cannot make real point back at the stub.
    static inline Result(WINAPI* real)(Arguments...) = nullptr;
    static inline Phase phase = Phase::Shapes;
    static inline FunctionTotals* line = nullptr;
    // Same calling convention and argument types as the real function, so the patched slot is
    // called exactly as before.
    static Result WINAPI Call(Arguments... arguments)
    {
        const PhaseTimer timer(phase, line);
        return real(arguments...);
    }
};

template <int Tag, class Result, class... Arguments>
void Route(HMODULE module, const char* name, Phase phase, Result(WINAPI*)(Arguments...))
{
    using S = Stub<Tag, Result, Arguments...>;
    void** slot = ImportSlot(module, name);
    if (slot == nullptr) return;
    if (S::real == nullptr) S::real = reinterpret_cast<Result(WINAPI*)(Arguments...)>(*slot);
    S::phase = phase;
    // The line is found or made in functionTotals under the import name, and its phase is
    // rewritten to match the route.
    S::line = &functionTotals[name];
    S::line->phase = phase;
    Patch(slot, reinterpret_cast<void*>(&S::Call));
}

// A deleted bitmap is the surface's; pens and brushes are the paint's GDI objects.
BOOL WINAPI TimedDeleteObject(HGDIOBJ object);
// As with Stub::real, the first module patched supplies it.
BOOL(WINAPI* realDeleteObject)(HGDIOBJ) = nullptr;
BOOL WINAPI TimedDeleteObject(HGDIOBJ object)
{
    // The object's type is read before the timer exists, so the check itself is charged to no
    // phase. It goes through this file's imports, not the control's patched ones.
    const PhaseTimer timer(GetObjectType(object) == OBJ_BITMAP ? Phase::Surface : Phase::Objects);
    return realDeleteObject(object);
}

// SelectObject by the kind of object selected: fonts cost far more than pens under Wine.
HGDIOBJ(WINAPI* realSelectObject)(HDC, HGDIOBJ) = nullptr;
HGDIOBJ WINAPI TimedSelectObject(HDC dc, HGDIOBJ object)
{
    // The four lines are made on the first call and kept as pointers. They stay valid because
    // functionTotals is a std::map, and PrintPaintProfile only zeroes their counts.
    static FunctionTotals* const lines[] = {&functionTotals["SelectObject (font)"],
                                            &functionTotals["SelectObject (pen)"],
                                            &functionTotals["SelectObject (brush)"],
                                            &functionTotals["SelectObject (other)"]};
    const DWORD type = GetObjectType(object);
    // Bitmaps, regions and any other kind fall into "other". Every SelectObject counts in the
    // Shapes phase whatever its kind.
    FunctionTotals* line = type == OBJ_FONT ? lines[0] : type == OBJ_PEN ? lines[1] : type == OBJ_BRUSH ? lines[2] : lines[3];
    const PhaseTimer timer(Phase::Shapes, line);
    return realSelectObject(dc, object);
}

// __COUNTER__ gives each use a distinct Tag, so every routed function gets its own Stub and its
// own real pointer. #name is the import name searched for, and &name fixes the stub's signature
// from this process's declaration.
#define QIRO_ROUTE(name, phase) Route<__COUNTER__>(module, #name, phase, &name)

// Only names the module actually imports are patched; Route skips the rest.
void RouteControlImports(HMODULE module)
{
    QIRO_ROUTE(CreateCompatibleDC, Phase::Surface);
    QIRO_ROUTE(CreateCompatibleBitmap, Phase::Surface);
    QIRO_ROUTE(DeleteDC, Phase::Surface);
    QIRO_ROUTE(PatBlt, Phase::Surface);
    QIRO_ROUTE(SetViewportOrgEx, Phase::Surface);
    QIRO_ROUTE(SelectClipRgn, Phase::Surface);
    QIRO_ROUTE(SaveDC, Phase::Surface);
    QIRO_ROUTE(RestoreDC, Phase::Surface);
    QIRO_ROUTE(GetDeviceCaps, Phase::Surface);
    QIRO_ROUTE(GetObjectType, Phase::Surface);
    QIRO_ROUTE(GetCurrentObject, Phase::Surface);
    QIRO_ROUTE(GetObjectW, Phase::Surface);
    QIRO_ROUTE(BitBlt, Phase::Copy);
    QIRO_ROUTE(CreatePen, Phase::Objects);
    QIRO_ROUTE(CreateSolidBrush, Phase::Objects);
    QIRO_ROUTE(CreateFontW, Phase::Objects);
    QIRO_ROUTE(CreateFontIndirectW, Phase::Objects);
    QIRO_ROUTE(DrawTextW, Phase::Text);
    QIRO_ROUTE(GetTextExtentPoint32W, Phase::Text);
    QIRO_ROUTE(GetTextMetricsW, Phase::Text);
    QIRO_ROUTE(TextOutW, Phase::Text);
    QIRO_ROUTE(ExtTextOutW, Phase::Text);
    QIRO_ROUTE(FillRect, Phase::Shapes);
    QIRO_ROUTE(MoveToEx, Phase::Shapes);
    QIRO_ROUTE(LineTo, Phase::Shapes);
    QIRO_ROUTE(Polygon, Phase::Shapes);
    QIRO_ROUTE(PolyPolyline, Phase::Shapes);
    QIRO_ROUTE(Polyline, Phase::Shapes);
    QIRO_ROUTE(Rectangle, Phase::Shapes);
    QIRO_ROUTE(SetTextColor, Phase::Shapes);
    QIRO_ROUTE(SetBkMode, Phase::Shapes);
    QIRO_ROUTE(SetBkColor, Phase::Shapes);
    QIRO_ROUTE(GetStockObject, Phase::Shapes);
    QIRO_ROUTE(SetDCBrushColor, Phase::Shapes);
    QIRO_ROUTE(SetDCPenColor, Phase::Shapes);
    // SelectObject and DeleteObject are patched by hand because their stubs split calls by object
    // kind instead of using one fixed phase.
    if (void** slot = ImportSlot(module, "SelectObject")) {
        if (realSelectObject == nullptr) realSelectObject = reinterpret_cast<HGDIOBJ(WINAPI*)(HDC, HGDIOBJ)>(*slot);
        Patch(slot, reinterpret_cast<void*>(&TimedSelectObject));
    }
    if (void** slot = ImportSlot(module, "DeleteObject")) {
        if (realDeleteObject == nullptr) realDeleteObject = reinterpret_cast<BOOL(WINAPI*)(HGDIOBJ)>(*slot);
        Patch(slot, reinterpret_cast<void*>(&TimedDeleteObject));
    }
}

// Stands in for a library's image list. Each draw is charged to the Images phase and to a
// listTotals line named after the list and the kind of draw; the size getters stay untimed.
class TimedImageList : public qiro::ImageList {
public:
    TimedImageList(qiro::ImageList& list, const std::wstring& name) : list_(list), name_(qiro::narrow(name)) {}
    virtual ~TimedImageList() = default;
    void DrawImage(HDC dc, int index, const POINT& at, UINT style) override
    {
        const PhaseTimer timer(Phase::Images, &listTotals[name_ + " (plain)"]);
        list_.DrawImage(dc, index, at, style);
    }
    void DrawImageEx(HDC dc, int index, const POINT& at, COLORREF background, COLORREF foreground,
                     UINT style) override
    {
        const PhaseTimer timer(Phase::Images, &listTotals[name_ + " (ex)"]);
        list_.DrawImageEx(dc, index, at, background, foreground, style);
    }
    void DrawImageAlpha(HDC dc, int index, const POINT& at) override
    {
        const PhaseTimer timer(Phase::Images, &listTotals[name_ + " (alpha)"]);
        list_.DrawImageAlpha(dc, index, at);
    }
    bool Is32Bit() override
    {
        // Is32Bit is charged to the phase only, with no listTotals line.
        const PhaseTimer timer(Phase::Images);
        return list_.Is32Bit();
    }
    int GetImageWidth() override { return list_.GetImageWidth(); }
    int GetImageHeight() override { return list_.GetImageHeight(); }

private:
    qiro::ImageList& list_;
    std::string name_;
};

// Wraps the real library so that colour, font and image-list look-ups all count as Lookups.
class TimedResources : public qiro::ResourceLibrary {
public:
    explicit TimedResources(qiro::ResourceLibrary& library) : library_(library) {}
    virtual ~TimedResources() = default;
    qiro::ImageList* GetImageList(const std::wstring& name) override
    {
        qiro::ImageList* list = nullptr;
        {
            // The block ends the timer before the wrapper is found or made, so only the real
            // library's look-up is charged.
            const PhaseTimer timer(Phase::Lookups);
            list = library_.GetImageList(name);
        }
        if (list == nullptr) return nullptr;
        // One wrapper per real list, made on first request and kept for the life of this object.
        // Repeated look-ups hand the control the same pointer, and a list reached under two names
        // keeps the first name.
        auto& wrapper = wrappers_[list];
        if (!wrapper) wrapper = std::make_unique<TimedImageList>(*list, name);
        return wrapper.get();
    }
    COLORREF GetColor(const std::wstring& name) override
    {
        const PhaseTimer timer(Phase::Lookups);
        return library_.GetColor(name);
    }
    HFONT GetFont(const std::wstring& name) override
    {
        const PhaseTimer timer(Phase::Lookups);
        return library_.GetFont(name);
    }

private:
    qiro::ResourceLibrary& library_;
    std::map<qiro::ImageList*, std::unique_ptr<TimedImageList>> wrappers_;
};

} // namespace

void PrintPaintProfile(const std::wstring& library, const std::wstring& sceneFile, qiro::ResourceLibrary& resources,
                       int draws)
{
    // timed is declared before scene, so it is destroyed after the control that holds a pointer to
    // it.
    TimedResources timed(resources);
    SceneControl scene(library, sceneFile, timed);
    qiro_testkit::Canvas canvas(scene.width() + 1, scene.height());
    qiro::Control& control = scene.control();
    // Untouched figure first, then the same draws through the stubs.
    const double plain = MedianDrawTicks(control, canvas.dc(), scene.width(), scene.height(), draws);
    RouteControlImports(scene.module());
    // One untimed Draw through the stubs, made before the counts are cleared, so first-call work
    // in the stubs stays out of the table.
    control.Draw(canvas.dc(), scene.width(), scene.height(), false);
    totals = PhaseTotals{};
    listTotals.clear();
    // Lines stay in the map with their phase and only their counts are zeroed, since stubs hold
    // pointers to them.
    for (auto& [name, line] : functionTotals) static_cast<CallTotals&>(line) = CallTotals{};
    std::int64_t profiled = 0;
    // A mean rather than a median, because the phase totals are sums over all draws and must be
    // set against the same sum.
    for (int i = 0; i < draws; ++i) {
        Stopwatch stopwatch;
        control.Draw(canvas.dc(), scene.width(), scene.height(), false);
        GdiFlush();
        profiled += stopwatch.ElapsedTicks();
    }
    const double us = MicrosecondsPerTick();
    // For example, 2000 draws totalling 4,000,000 ticks give 2000 ticks per paint.
    const double perPaint = static_cast<double>(profiled) / draws;
    std::printf("%s %d x %d: median Draw %.1f us; with the timing stubs %.1f us per paint (mean of %d)\n",
                scene.name().c_str(), scene.width(), scene.height(), plain * us, perPaint * us, draws);
    std::printf("  %-22s %8s %10s %7s\n", "phase", "calls", "us", "share");
    std::int64_t seen = 0;
    for (size_t p = 0; p < kPhaseNames.size(); ++p) {
        seen += totals.ticks[p];
        const double ticks = static_cast<double>(totals.ticks[p]) / draws;
        std::printf("  %-22s %8.1f %10.1f %6.1f%%\n", kPhaseNames[p], static_cast<double>(totals.calls[p]) / draws,
                    ticks * us, perPaint > 0 ? 100.0 * ticks / perPaint : 0.0);
    }
    // What no stub timed is left to the control's own code. With 2000 ticks per paint and 1500
    // inside phases, the rest is 500, or 25%.
    const double rest = (static_cast<double>(profiled) - static_cast<double>(seen)) / draws;
    std::printf("  %-22s %8s %10.1f %6.1f%%\n", "control's own code", "", rest * us,
                perPaint > 0 ? 100.0 * rest / perPaint : 0.0);
    for (const auto& [name, line] : functionTotals) {
        // Functions never called in this run are left out, including routed lines from earlier
        // profiles.
        if (line.calls == 0) continue;
        std::printf("    %-22s %-42s %6.1f calls %9.1f us\n", kPhaseNames[static_cast<size_t>(line.phase)],
                    name.c_str(), static_cast<double>(line.calls) / draws,
                    static_cast<double>(line.ticks) / draws * us);
    }
    // listTotals only gains a line when a draw is made, so every line here has at least one call.
    for (const auto& [name, line] : listTotals) {
        std::printf("    image list %-52s %6.1f calls %9.1f us\n", name.c_str(),
                    static_cast<double>(line.calls) / draws, static_cast<double>(line.ticks) / draws * us);
    }
}

} // namespace benchmark
