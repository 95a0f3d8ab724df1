#include "CommandBar.h"

#include "ToolbarImages.h"
#include "ToolbarResource.h"
#include "ViewResources.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>

namespace host {

namespace {

constexpr UINT_PTR subclassId = 1;
// Button ids of the bar, apart from every command of the menus.
constexpr int firstButtonId = 0xE800;

GdiObject createMenuFont()
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof metrics.lfMenuFont, &metrics.lfMenuFont);
    }
    return GdiObject(CreateFontIndirectW(&metrics.lfMenuFont));
}

// A top-down 32-bit DIB section holding premultiplied pixels.
GdiObject createImageBitmap(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    GdiObject bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || bits == nullptr) return {};
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    GdiFlush();
    return bitmap;
}

// The pixels of a bitmap as 0x00RRGGBB, top row first.
std::vector<std::uint32_t> readPixels(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    WindowDc screen(nullptr);
    if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) != height)
        return {};
    return pixels;
}

} // namespace

CommandBar::~CommandBar()
{
    if (toolbar_ != nullptr) DestroyWindow(toolbar_);
}

bool CommandBar::create(HWND parent, HWND owner, HMENU menu)
{
    if (menu == nullptr) return false;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_FLAT | TBSTYLE_LIST |
                                       CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                   0, 0, 0, 0, parent, nullptr, instance, nullptr);
    if (toolbar == nullptr) return false;
    if (!SetWindowSubclass(toolbar, subclassProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this))) {
        DestroyWindow(toolbar);
        return false;
    }
    toolbar_ = toolbar;
    owner_ = owner;
    menu_.reset(menu);

    font_ = createMenuFont();
    if (font_) SendMessageW(toolbar, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 0)); // text only

    const int count = GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index) {
        wchar_t text[128] = L"";
        GetMenuStringW(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
        TBBUTTON button = {};
        button.iBitmap = I_IMAGENONE;
        button.idCommand = firstButtonId + index;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
        button.iString = reinterpret_cast<INT_PTR>(text);
        SendMessageW(toolbar, TB_INSERTBUTTONW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
    }
    return true;
}

int CommandBar::loadImages(HINSTANCE instance, int resource)
{
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(RT_TOOLBAR_LAYOUT));
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr || !menu_) return 0;
    const auto layout = parseToolbarResource(static_cast<const std::uint8_t*>(data), SizeofResource(instance, found));
    if (!layout) return 0;

    GdiObject strip(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info = {};
    if (!strip || GetObjectW(strip.get(), sizeof info, &info) == 0) return 0;
    const int stripHeight = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    if (stripHeight != layout->imageHeight) return 0;
    const std::vector<std::uint32_t> pixels = readPixels(static_cast<HBITMAP>(strip.get()), info.bmWidth, stripHeight);
    if (pixels.empty()) return 0;

    int shown = 0;
    for (const std::uint16_t command : layout->commands) {
        if (command == 0) continue;
        const auto image =
            cutToolbarImage(pixels, info.bmWidth, stripHeight, layout->imageIndex(command), layout->imageWidth);
        if (image.empty()) continue;
        GdiObject bitmap = createImageBitmap(image, layout->imageWidth, stripHeight);
        if (!bitmap) continue;
        MENUITEMINFOW item = {};
        item.cbSize = sizeof item;
        item.fMask = MIIM_BITMAP;
        item.hbmpItem = static_cast<HBITMAP>(bitmap.get());
        if (!SetMenuItemInfoW(menu_.get(), command, FALSE, &item)) continue;
        images_.push_back(std::move(bitmap));
        ++shown;
    }
    return shown;
}

SIZE CommandBar::size() const
{
    SIZE size = {};
    if (toolbar_ != nullptr) SendMessageW(toolbar_, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    return size;
}

int CommandBar::buttonCount() const
{
    return toolbar_ == nullptr ? 0 : static_cast<int>(SendMessageW(toolbar_, TB_BUTTONCOUNT, 0, 0));
}

std::wstring CommandBar::buttonText(int button) const
{
    wchar_t text[128] = L"";
    if (toolbar_ == nullptr) return {};
    const LRESULT length = SendMessageW(toolbar_, TB_GETBUTTONTEXTW, firstButtonId + button, 0);
    if (length < 0 || length >= 128) return {};
    SendMessageW(toolbar_, TB_GETBUTTONTEXTW, firstButtonId + button, reinterpret_cast<LPARAM>(text));
    return text;
}

void CommandBar::updateStates()
{
    if (!menu_) return;
    for (const auto& [command, state] : states_.takeChanges()) {
        CheckMenuItem(menu_.get(), command, MF_BYCOMMAND | (state.checked ? MF_CHECKED : MF_UNCHECKED));
        EnableMenuItem(menu_.get(), command, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
    }
}

void CommandBar::openPopup(int button)
{
    HMENU popup = menu_ ? GetSubMenu(menu_.get(), button) : nullptr;
    if (popup == nullptr || toolbar_ == nullptr) return;
    updateStates();
    RECT box = {};
    SendMessageW(toolbar_, TB_GETITEMRECT, static_cast<WPARAM>(button), reinterpret_cast<LPARAM>(&box));
    MapWindowPoints(toolbar_, nullptr, reinterpret_cast<POINT*>(&box), 2);
    const int id = firstButtonId + button;
    SendMessageW(toolbar_, TB_PRESSBUTTON, id, MAKELPARAM(TRUE, 0));
    const UINT chosen = prompts_.trackDropDownMenu(popup, box, owner_);
    SendMessageW(toolbar_, TB_PRESSBUTTON, id, MAKELPARAM(FALSE, 0));
    // Posted, as a menu of the frame would: the command runs once the popup is gone.
    if (chosen != 0) PostMessageW(owner_, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}

bool CommandBar::mouseDown(POINT at)
{
    const auto button = static_cast<int>(SendMessageW(toolbar_, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&at)));
    if (button < 0 || button >= buttonCount()) return false;
    openPopup(button);
    return true;
}

LRESULT CALLBACK CommandBar::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR data) noexcept
{
    auto* self = reinterpret_cast<CommandBar*>(data);
    try {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Popups open on the press, as a menu bar's do; the button never sends a command.
            if (self->mouseDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, subclassProcedure, subclassId);
            self->toolbar_ = nullptr;
            break;
        default: break;
        }
    } catch (...) {
        // Only memory can run out here; the popup then stays closed.
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace host
