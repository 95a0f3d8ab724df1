/*
 * Computes the splash and about windows' sizes, positions, texts and progress bar from plain
 * numbers and strings, touching no window. SplashProgress counts finished starts against a total
 * and turns them into a percent and a status line.
 */
#include "InfoLayout.h"

#include <algorithm>

namespace host {

InfoGeometry infoGeometry(InfoKind kind)
{
    switch (kind) {
    case InfoAbout: return {220, 100, 400, 320};
    case InfoSplash: return {150, 100, 450, 250};
    default: return {150, 130, 450, 280};
    }
}

Point infoPosition(InfoKind kind, int screenWidth, int screenHeight)
{
    const InfoGeometry geometry = infoGeometry(kind);
    const int x = screenWidth / 2 - geometry.width / 2;
    // The splash sits centred on the upper quarter of the screen, and the other kinds on its
    // centre. For example, a 1920x1080 screen and the 450x250 splash give x = 960-225 = 735 and y
    // = 270-125 = 145.
    const int y = (kind == InfoSplash ? screenHeight / 4 : screenHeight / 2) - geometry.height / 2;
    return {x, y};
}

std::wstring modelLongName(const std::wstring& model)
{
    static const struct {
        const wchar_t* code;
        const wchar_t* name;
    } names[] = {{L"Ky2k", L"Ky2000"}, {L"Ky3k", L"Ky3000"}, {L"Ky4h", L"Ky400"},
                 {L"Ky5k", L"Ky5000"}, {L"Ky6h", L"Ky600"},  {L"Ky7k", L"Ky7000"}};
    for (const auto& entry : names)
        if (model == entry.code) return entry.name;
    return model;
}

std::wstring infoTitle(const std::wstring& model) { return L"Calyra " + modelLongName(model); }

std::wstring logoFileName(const std::wstring& model, const std::wstring& windowText)
{
    return (windowText.empty() ? L"Logo Release " : L"Logo ") + model + L".bmp";
}

std::wstring versionLine(const std::uint32_t (&productVersion)[4], const std::wstring& specialBuild)
{
    return L"Version " + std::to_wstring(productVersion[0]) + L"." + std::to_wstring(productVersion[1]) + L"." +
           std::to_wstring(productVersion[2]) + L" - " + specialBuild;
}

int progressPercent(int finished, int total)
{
    if (total <= 0) return 100;
    // Integer division rounds down, so 2 of 3 gives 66.
    return std::clamp(finished * 100 / total, 0, 100);
}

ProgressBar progressBar(const InfoGeometry& geometry, int percent)
{
    const int top = geometry.topBand + geometry.lowerBand * 60 / 100;
    const Box frame{geometry.width * 25 / 100, top, geometry.width * 75 / 100, top + 10};
    Box filled{frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1};
    const int clamped = std::clamp(percent, 0, 100);
    // The unfilled share is cut off the right. With width 450 the frame spans 112 to 337 and the
    // inside 113 to 336; at 40 percent, 223*60/100 = 133 is removed, leaving right at 203.
    filled.right -= (filled.right - filled.left) * (100 - clamped) / 100;
    return {frame, filled};
}

bool SplashProgress::finished()
{
    ++finished_;
    percent_ = progressPercent(finished_, total_);
    text_.clear();
    // Only the exact count returns true, so finishing more starts than the total never reports
    // true again.
    return finished_ == total_;
}

} // namespace host
