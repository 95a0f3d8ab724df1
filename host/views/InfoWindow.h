#pragma once

// The borderless start window (splash) and the about window: the console's logo or the
// product word mark, the host's version, and while plug-ins start the name of the one
// starting and a progress bar. The start window hides itself once every module has started.

#include "InfoLayout.h"
#include "PluginEventPoster.h"
#include "ViewHandles.h"
#include "qiro/ModuleVersion.h"

#include <windows.h>

#include <string>

namespace host {

class InfoWindow {
public:
    // Creates and shows the window; handle() is null when that failed.
    InfoWindow(HWND parent, InfoKind kind, const qiro::ProductInfo& productInfo, std::wstring text);
    ~InfoWindow();
    InfoWindow(const InfoWindow&) = delete;
    InfoWindow& operator=(const InfoWindow&) = delete;

    // An about window that deletes itself when closed (a click closes it).
    static void openAbout(HWND parent, const qiro::ProductInfo& productInfo);

    void setTotal(int total) { progress_.setTotal(total); }
    // The start window follows the plug-in manager's notifications queued there.
    void receiveEvents(PluginEventPoster& events);
    HWND handle() const { return window_.get(); }
    const SplashProgress& progress() const { return progress_; }
    InfoKind kind() const { return kind_; }
    const std::wstring& text() const { return text_; }
    bool hasLogo() const { return logoLoaded_; }
    void destroy();

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void applyEvents();
    void paint(HDC dc);
    void paintWordMark(HDC dc);

    InfoKind kind_;
    InfoGeometry geometry_;
    std::wstring text_;
    std::wstring model_;
    qiro::ModuleVersion hostVersion_;
    SplashProgress progress_;
    GdiObject headlineFont_; // the window text, or the word mark of the about window
    GdiObject wordMarkLineFont_;
    GdiObject versionFont_;
    GdiObject progressFont_;
    ImageList logo_;
    bool logoLoaded_ = false;
    bool deletesItself_ = false;
    PluginEventPoster* events_ = nullptr;
    Window window_;
};

} // namespace host
