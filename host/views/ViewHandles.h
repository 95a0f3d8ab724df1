#pragma once

// Owners of the handles the windows create: menus, GDI objects, image lists and DCs.

#include "Win32Handles.h"

#include <commctrl.h>

namespace host {

struct MenuTraits {
    using Value = HMENU;
    static Value invalid() { return nullptr; }
    static void close(Value value) { DestroyMenu(value); }
};

struct GdiObjectTraits {
    using Value = HGDIOBJ;
    static Value invalid() { return nullptr; }
    static void close(Value value) { DeleteObject(value); }
};

struct ImageListTraits {
    using Value = HIMAGELIST;
    static Value invalid() { return nullptr; }
    static void close(Value value) { ImageList_Destroy(value); }
};

struct MemoryDcTraits {
    using Value = HDC;
    static Value invalid() { return nullptr; }
    static void close(Value value) { DeleteDC(value); }
};

using MenuHandle = UniqueHandle<MenuTraits>;
using GdiObject = UniqueHandle<GdiObjectTraits>;
using ImageList = UniqueHandle<ImageListTraits>;
using MemoryDc = UniqueHandle<MemoryDcTraits>;

// A window DC from GetDC, given back with ReleaseDC.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDc()
    {
        if (dc_ != nullptr) ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// One paint of a window, from BeginPaint to EndPaint. EndPaint also runs when drawing throws,
// so the DC always goes back and the caret shows again.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_ = {};
    HDC dc_;
};

// An object selected into a DC for a scope.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace host
