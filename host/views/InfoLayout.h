#pragma once

// The splash and about window's values: size by kind, position on the screen, title, logo
// file, version line and the progress bar. Free of windows so tables test them.

#include "qiro/PluginRecords.h"

#include <cstdint>
#include <string>

namespace host {

enum InfoKind : int {
    InfoAbout = 0,
    InfoSplash = 1,      // splash and hibernate modes
    InfoStartWindow = 2, // normal mode
};

struct InfoGeometry {
    int topBand;
    int lowerBand;
    int width;
    int height;
};

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};

InfoGeometry infoGeometry(InfoKind kind);
// Top-left corner on a primary screen of the given size.
struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};
Point infoPosition(InfoKind kind, int screenWidth, int screenHeight);

// "Ky5k" shows as "Ky5000" and so on; other models as their own code.
std::wstring modelLongName(const std::wstring& model);
std::wstring infoTitle(const std::wstring& model);
// "Logo Release <model>.bmp" when the window text is empty, else "Logo <model>.bmp".
std::wstring logoFileName(const std::wstring& model, const std::wstring& windowText);
// "Version a.b.c - <special build>".
std::wstring versionLine(const std::uint32_t (&productVersion)[4], const std::wstring& specialBuild);

// Whole percent of finished starts, at most 100; a total of zero counts as all done.
int progressPercent(int finished, int total);

// The progress bar: the outlined rectangle and the filled part inside it.
struct ProgressBar {
    Box frame;
    Box filled;
};
ProgressBar progressBar(const InfoGeometry& geometry, int percent);

// What the start window shows while plug-ins start and stop.
class SplashProgress {
public:
    void setTotal(int total) { total_ = total; }
    void starting(const std::wstring& name) { text_ = L"Loading " + name; }
    void stopping(const std::wstring& name) { text_ = L"Stopping " + name; }
    // One more start finished; true when that was the last of the total (the window hides).
    bool finished();
    int percent() const { return percent_; } // -1 before the first finished start: no bar
    const std::wstring& text() const { return text_; }

private:
    int total_ = 0;
    int finished_ = 0;
    int percent_ = -1;
    std::wstring text_;
};

} // namespace host
