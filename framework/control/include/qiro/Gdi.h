#pragma once

// Small owners for GDI and Win32 handles: each releases its handle exactly once, with the call
// that matches how it was acquired. Stock objects are never wrapped (they must not be deleted).

#include <utility>

#include <windows.h>

namespace qiro {

// A pen, brush, font, bitmap or region made by a Create... call; released with DeleteObject.
template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) {}
    ~GdiObject() { reset(); }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void reset(Handle handle = nullptr)
    {
        if (handle_ != nullptr) DeleteObject(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = nullptr;
};

using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;
using Font = GdiObject<HFONT>;
using Bitmap = GdiObject<HBITMAP>;

inline Pen MakeSolidPen(COLORREF colour, int width = 1) { return Pen(CreatePen(PS_SOLID, width, colour)); }
inline Brush MakeSolidBrush(COLORREF colour) { return Brush(CreateSolidBrush(colour)); }

// Selects an object into a device context and puts the previous one back when it ends. Used
// only for objects a helper makes itself; what a helper is meant to leave selected it selects
// plainly.
class SelectionGuard {
public:
    SelectionGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~SelectionGuard()
    {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Draws with the device context's own pen (a solid 1-px pen whose colour SetColour changes)
// while it lives and puts the previous pen back when it ends: lines in a few colours without
// a pen made and deleted for each.
class DcPenSelection {
public:
    DcPenSelection(HDC dc, COLORREF colour) : dc_(dc)
    {
        SetDCPenColor(dc, colour);
        previous_ = SelectObject(dc, GetStockObject(DC_PEN));
    }
    ~DcPenSelection()
    {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    DcPenSelection(const DcPenSelection&) = delete;
    DcPenSelection& operator=(const DcPenSelection&) = delete;
    void SetColour(COLORREF colour) const { SetDCPenColor(dc_, colour); }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

// Selects the device context's own brush (DC_BRUSH, a stock object: never deleted) for many
// fills in changing colours, restoring the previous brush when destroyed. A fill is one PatBlt
// instead of FillRect's select, blit and select back.
class DcBrushSelection {
public:
    explicit DcBrushSelection(HDC dc) : dc_(dc) { previous_ = SelectObject(dc, GetStockObject(DC_BRUSH)); }
    ~DcBrushSelection()
    {
        if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }
    DcBrushSelection(const DcBrushSelection&) = delete;
    DcBrushSelection& operator=(const DcBrushSelection&) = delete;
    // Fills the rectangle (right and bottom excluded) as FillRect does.
    void Fill(const RECT& rect, COLORREF colour) const
    {
        SetDCBrushColor(dc_, colour);
        PatBlt(dc_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, PATCOPY);
    }

private:
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

// A memory device context made by CreateCompatibleDC; released with DeleteDC.
class MemoryDeviceContext {
public:
    explicit MemoryDeviceContext(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {}
    ~MemoryDeviceContext()
    {
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    MemoryDeviceContext(const MemoryDeviceContext&) = delete;
    MemoryDeviceContext& operator=(const MemoryDeviceContext&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// A library loaded with LoadLibrary; released with FreeLibrary.
class Module {
public:
    Module() = default;
    explicit Module(const wchar_t* path) : module_(LoadLibraryW(path)) {}
    ~Module()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    Module(Module&& other) noexcept : module_(std::exchange(other.module_, nullptr)) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    HMODULE get() const { return module_; }
    explicit operator bool() const { return module_ != nullptr; }

    template <class Function>
    Function function(const char* name) const
    {
        return module_ != nullptr ? reinterpret_cast<Function>(GetProcAddress(module_, name)) : nullptr;
    }

private:
    HMODULE module_ = nullptr;
};

} // namespace qiro
