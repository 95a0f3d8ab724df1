/*
 * Builds a flat, text-only tool bar from a menu's top-level popups and opens each popup as a
 * drop-down under its button. openPopup tracks one popup per pass of a loop. While a popup is
 * tracked, a thread-local message filter hook passes the popup's modal-loop messages to
 * menuMessage, which stores the next button in nextButton_ and calls EndMenu, so the loop opens
 * that popup next. loadImages cuts per-command images out of a tool bar resource strip and marks
 * popup items HBMMENU_CALLBACK, so the owner's WM_MEASUREITEM and WM_DRAWITEM reach measureItem
 * and drawItem. The subclass procedure opens popups on a press and clears toolbar_ when the window
 * is destroyed, and openPopup checks toolbar_ after each popup closes.
 */
#include "CommandBar.h"

#include "CallbackBoundary.h"
#include "MenuBarKeys.h"
#include "ToolbarImages.h"
#include "ToolbarResource.h"
#include "ViewResources.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace host {

namespace {

// The same id must be given to SetWindowSubclass and RemoveWindowSubclass, or the subclass is not
// removed.
constexpr UINT_PTR subclassId = 1;
// Button ids of the bar, apart from every command of the menus.
constexpr int firstButtonId = 0xE800;

// Uses the system's nonclient menu font; when that query fails, the stock GUI font's LOGFONT is
// copied into lfMenuFont, so a font can still be created.
GdiObject createMenuFont()
{
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof metrics.lfMenuFont, &metrics.lfMenuFont);
    }
    return GdiObject(CreateFontIndirectW(&metrics.lfMenuFont));
}

// The bar whose popup is open on this thread, for the message filter hook.
thread_local CommandBar* trackingBar = nullptr;

// Only MSGF_MENU messages seen while a bar is tracking on this thread go to menuMessage. Returning
// TRUE keeps the popup's loop from processing the message; anything else goes on down the hook
// chain. An exception stops at the boundary and counts as not handled.
LRESULT CALLBACK menuFilterHook(int code, WPARAM wParam, LPARAM lParam) noexcept
{
    if (code == MSGF_MENU && trackingBar != nullptr && lParam != 0) {
        const bool handled =
            atCallbackBoundary(false, [&] { return trackingBar->menuMessage(*reinterpret_cast<const MSG*>(lParam)); });
        if (handled) return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The hook for the time one popup is open.
class MenuFilter {
public:
    // Saves the bar that was tracking before and restores it in the destructor. When
    // SetWindowsHookExW fails, hook_ stays null: the popup still opens, but it cannot switch to
    // other buttons.
    explicit MenuFilter(CommandBar* bar)
        : previous_(std::exchange(trackingBar, bar)),
          hook_(SetWindowsHookExW(WH_MSGFILTER, menuFilterHook, nullptr, GetCurrentThreadId()))
    {
    }
    ~MenuFilter()
    {
        if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
        trackingBar = previous_;
    }
    MenuFilter(const MenuFilter&) = delete;
    MenuFilter& operator=(const MenuFilter&) = delete;

private:
    CommandBar* previous_;
    HHOOK hook_;
};

// The format of 32-bit pixels, top row first.
BITMAPINFO topDownPixels(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so element 0 of a pixel vector is the top-left
    // pixel.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// A top-down 32-bit DIB section holding premultiplied pixels.
GdiObject createImageBitmap(const std::vector<std::uint32_t>& pixels, int width, int height)
{
    BITMAPINFO info = topDownPixels(width, height);
    void* bits = nullptr;
    GdiObject bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // On failure, an empty object is returned and loadImages gives that command no image.
    if (!bitmap || bits == nullptr) return {};
    // Copies pixels.size() values into the section, so the vector must hold exactly width*height
    // pixels.
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    GdiFlush();
    return bitmap;
}

// The pixels of a bitmap as 0x00RRGGBB, top row first.
std::vector<std::uint32_t> readPixels(HBITMAP bitmap, int width, int height)
{
    BITMAPINFO info = topDownPixels(width, height);
    // Multiplies in size_t so that width*height cannot overflow int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    WindowDc screen(nullptr);
    // GetDIBits returns the number of scan lines it copied. Anything short of the full height
    // counts as failure, and the empty result makes loadImages return 0.
    if (GetDIBits(screen.get(), bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) != height)
        return {};
    return pixels;
}

} // namespace

CommandBar::~CommandBar()
{
    // When the toolbar went with its parent first, WM_NCDESTROY has already set toolbar_ to null,
    // so it is not destroyed twice.
    if (toolbar_ != nullptr) DestroyWindow(toolbar_);
}

bool CommandBar::create(HWND parent, HWND owner, HMENU menu)
{
    // A null menu is rejected before any window exists, so a failed create neither takes the menu
    // nor leaves a window behind.
    if (menu == nullptr) return false;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TBSTYLE_FLAT | TBSTYLE_LIST |
                                       CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                   0, 0, 0, 0, parent, nullptr, instance, nullptr);
    if (toolbar == nullptr) return false;
    // The bar's address is the subclass data, so the toolbar must not outlive the bar; the
    // destructor destroys it.
    if (!SetWindowSubclass(toolbar, subclassProcedure, subclassId, reinterpret_cast<DWORD_PTR>(this))) {
        DestroyWindow(toolbar);
        return false;
    }
    toolbar_ = toolbar;
    owner_ = owner;
    // The menu is owned only from this point, after the toolbar exists and is subclassed, so on
    // any earlier failure the caller still owns it.
    menu_.reset(menu);

    font_ = createMenuFont();
    if (font_) SendMessageW(toolbar, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    // Must precede TB_INSERTBUTTONW so the toolbar reads TBBUTTON at the right size.
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 0)); // text only

    const int count = GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index) {
        wchar_t text[128] = L"";
        GetMenuStringW(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
        TBBUTTON button = {};
        button.iBitmap = I_IMAGENONE;
        // The id is firstButtonId plus the popup's position. TB_GETITEMRECT takes the index and
        // TB_PRESSBUTTON and TB_GETBUTTONTEXTW take the id, so each converts by adding or
        // subtracting firstButtonId.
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
    // The layout and the bitmap share one resource number; the layout is stored under the
    // RT_TOOLBAR_LAYOUT type.
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(RT_TOOLBAR_LAYOUT));
    HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    // Also returns 0 when create has not taken a menu yet, since there would be no items to
    // decorate.
    if (data == nullptr || !menu_) return 0;
    const auto layout = parseToolbarResource(static_cast<const std::uint8_t*>(data), SizeofResource(instance, found));
    if (!layout) return 0;

    GdiObject strip(LoadImageW(instance, MAKEINTRESOURCEW(resource), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info = {};
    if (!strip || GetObjectW(strip.get(), sizeof info, &info) == 0) return 0;
    // bmHeight is negative for a top-down DIB. Its absolute value must equal the layout's image
    // height, or no image is made.
    const int stripHeight = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    if (stripHeight != layout->imageHeight) return 0;
    const std::vector<std::uint32_t> pixels = readPixels(static_cast<HBITMAP>(strip.get()), info.bmWidth, stripHeight);
    if (pixels.empty()) return 0;

    for (const std::uint16_t command : layout->commands) {
        // Entries of command 0 get no image.
        if (command == 0) continue;
        const auto image =
            cutToolbarImage(pixels, info.bmWidth, stripHeight, layout->imageIndex(command), layout->imageWidth);
        if (image.empty()) continue;
        GdiObject bitmap = createImageBitmap(image, layout->imageWidth, stripHeight);
        if (bitmap) images_[command] = std::move(bitmap);
    }
    // Set even when no image was cut; measureItem still declines every item while images_ is
    // empty.
    imageSize_ = SIZE{layout->imageWidth, stripHeight};

    // The menu asks for every image when it draws (WM_DRAWITEM to the owner), so that the
    // images are blended onto the item's background, highlighted or not. Every item of a popup
    // that shows images takes part, so that its texts all start at one place.
    int shown = 0;
    // Example: a popup of five items, two with images and one separator, gets the callback bitmap
    // on its four non-separator items, and shown grows by 2.
    for (int index = 0; index < GetMenuItemCount(menu_.get()); ++index) {
        HMENU popup = GetSubMenu(menu_.get(), index);
        if (popup == nullptr) continue;
        const int count = GetMenuItemCount(popup);
        bool hasImage = false;
        for (int item = 0; item < count; ++item) hasImage |= images_.count(GetMenuItemID(popup, item)) != 0;
        if (!hasImage) continue;
        for (int item = 0; item < count; ++item) {
            MENUITEMINFOW entry = {};
            entry.cbSize = sizeof entry;
            entry.fMask = MIIM_FTYPE;
            GetMenuItemInfoW(popup, static_cast<UINT>(item), TRUE, &entry);
            // Separators are left alone. Items without their own image still get the callback, so
            // their texts line up; drawItem draws nothing for them.
            if (entry.fType & MFT_SEPARATOR) continue;
            entry.fMask = MIIM_BITMAP;
            entry.hbmpItem = HBMMENU_CALLBACK;
            if (SetMenuItemInfoW(popup, static_cast<UINT>(item), TRUE, &entry) &&
                images_.count(GetMenuItemID(popup, item)) != 0)
                ++shown;
        }
    }
    return shown;
}

bool CommandBar::measureItem(MEASUREITEMSTRUCT& item) const
{
    if (item.CtlType != ODT_MENU || images_.empty()) return false;
    // GetMenuState returns -1 for a command not found in the menu, so items of other menus of the
    // owner are left to it.
    if (GetMenuState(menu_.get(), item.itemID, MF_BYCOMMAND) == static_cast<UINT>(-1)) return false;
    item.itemWidth = static_cast<UINT>(imageSize_.cx);
    item.itemHeight = static_cast<UINT>(imageSize_.cy);
    return true;
}

bool CommandBar::drawItem(const DRAWITEMSTRUCT& item) const
{
    // For menu items, hwndItem carries the item's HMENU, so only the bar's own popups are drawn
    // here.
    if (item.CtlType != ODT_MENU || !isOwnPopup(reinterpret_cast<HMENU>(item.hwndItem))) return false;
    const auto found = images_.find(item.itemID);
    if (found == images_.end()) return true; // an item beside images, without its own
    MemoryDc source(CreateCompatibleDC(item.hDC));
    if (!source) return true;
    Selection selected(source.get(), found->second.get());
    const RECT& box = item.rcItem;
    // Centres the image in the item box. For example, a box 24 wide and an image 16 wide give left
    // = box.left + 4.
    const int left = box.left + (box.right - box.left - imageSize_.cx) / 2;
    const int top = box.top + (box.bottom - box.top - imageSize_.cy) / 2;
    // A grayed command's image is faded.
    const BYTE opacity = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) ? 96 : 255;
    // AC_SRC_ALPHA blends with each pixel's alpha, which needs the premultiplied source. The
    // constant opacity then scales it: 96 of 255 is about 38 percent.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
    AlphaBlend(item.hDC, left, top, imageSize_.cx, imageSize_.cy, source.get(), 0, 0, imageSize_.cx, imageSize_.cy,
               blend);
    return true;
}

bool CommandBar::isOwnPopup(HMENU menu) const
{
    if (!menu_ || menu == nullptr) return false;
    // Only the top-level popups are compared, since the bar shows one level.
    for (int index = 0; index < GetMenuItemCount(menu_.get()); ++index) {
        if (GetSubMenu(menu_.get(), index) == menu) return true;
    }
    return false;
}

SIZE CommandBar::size() const
{
    SIZE size = {};
    // With no toolbar, the size stays 0 by 0.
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
    // The first call passes no buffer and returns the text's length. A length of 128 or more, or
    // -1 for an unknown id, gives an empty string, so the buffer cannot overflow.
    const LRESULT length = SendMessageW(toolbar_, TB_GETBUTTONTEXTW, firstButtonId + button, 0);
    if (length < 0 || length >= 128) return {};
    SendMessageW(toolbar_, TB_GETBUTTONTEXTW, firstButtonId + button, reinterpret_cast<LPARAM>(text));
    return text;
}

void CommandBar::updateStates()
{
    if (!menu_) return;
    // takeChanges yields only the commands changed since the last call. MF_BYCOMMAND finds the
    // items inside the popups as well.
    for (const auto& [command, state] : states_.takeChanges()) {
        CheckMenuItem(menu_.get(), command, MF_BYCOMMAND | (state.checked ? MF_CHECKED : MF_UNCHECKED));
        EnableMenuItem(menu_.get(), command, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
    }
}

void CommandBar::openPopup(int button, bool fromKeyboard)
{
    // Guard against re-entry: while a popup is open, a further call, for example from a press
    // during tracking, does nothing.
    if (!menu_ || toolbar_ == nullptr || openButton_ >= 0) return;
    nextButton_ = button;
    nextFromKeyboard_ = fromKeyboard;
    // Each pass tracks one popup. menuMessage sets nextButton_ and ends the menu, so the next pass
    // opens that popup. A choice, a dismissal, or switchTo(-1) leaves nextButton_ at -1 and ends
    // the loop.
    while (nextButton_ >= 0) {
        const int shown = std::exchange(nextButton_, -1);
        HMENU popup = GetSubMenu(menu_.get(), shown);
        if (popup == nullptr) return;
        // Brings check and enabled marks up to date before each popup is shown.
        updateStates();
        RECT box = {};
        SendMessageW(toolbar_, TB_GETITEMRECT, static_cast<WPARAM>(shown), reinterpret_cast<LPARAM>(&box));
        // Converts both corners of the button's rectangle to screen coordinates, so the popup is
        // placed under the button.
        MapWindowPoints(toolbar_, nullptr, reinterpret_cast<POINT*>(&box), 2);
        // The popup's loop takes this key first and selects its first item.
        if (nextFromKeyboard_) PostMessageW(toolbar_, WM_KEYDOWN, VK_DOWN, 0);
        const int id = firstButtonId + shown;
        // Keeps the button drawn pressed while its popup is open; it is released after tracking.
        SendMessageW(toolbar_, TB_PRESSBUTTON, id, MAKELPARAM(TRUE, 0));
        openButton_ = shown;
        UINT chosen = 0;
        {
            MenuFilter filter(this);
            // The hook exists only for this call, so it is removed before the next pass or before
            // WM_COMMAND is posted.
            chosen = prompts_.trackDropDownMenu(popup, box, owner_);
        }
        openButton_ = -1;
        if (toolbar_ == nullptr) return; // the bar went with its window meanwhile
        SendMessageW(toolbar_, TB_PRESSBUTTON, id, MAKELPARAM(FALSE, 0));
        // chosen is 0 when the popup was dismissed or left for another button; in the second case
        // the loop goes on.
        if (chosen != 0) {
            // Posted, as a menu of the frame would: the command runs once the popup is gone.
            PostMessageW(owner_, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
            return;
        }
    }
}

bool CommandBar::menuMessage(const MSG& message)
{
    // Messages pass through untouched unless this bar is tracking a popup.
    if (openButton_ < 0) return false;
    switch (message.message) {
    case WM_MOUSEMOVE: {
        const int button = buttonAt(message.pt);
        // Over no button, or over the open popup's own button, the popup handles the mouse itself.
        if (button < 0 || button == openButton_) return false;
        switchTo(button, false);
        return true;
    }
    case WM_LBUTTONDOWN: {
        // A press on the open popup's own button closes it, and must not reach the bar
        // afterwards, which would open the popup again.
        const int button = buttonAt(message.pt);
        if (button < 0) return false;
        switchTo(button == openButton_ ? -1 : button, false);
        return true;
    }
    case WM_KEYDOWN:
        // The popups have no submenus, so Left and Right are free to move along the bar.
        if (message.wParam != VK_LEFT && message.wParam != VK_RIGHT) return false;
        // A keyboard switch, so the next popup opens with its first item selected.
        switchTo(neighbourButton(openButton_, buttonCount(), message.wParam == VK_LEFT ? -1 : 1), true);
        return true;
    default: return false;
    }
}

int CommandBar::buttonForKey(wchar_t character) const
{
    std::vector<std::wstring> texts;
    // Collects the texts of all buttons in order; buttonForMnemonic gives the index of the
    // matching one, or -1.
    for (int button = 0; button < buttonCount(); ++button) texts.push_back(buttonText(button));
    return buttonForMnemonic(texts, character);
}

void CommandBar::switchTo(int button, bool fromKeyboard)
{
    nextButton_ = button;
    nextFromKeyboard_ = fromKeyboard;
    // EndMenu closes this thread's active menu; trackDropDownMenu then returns 0, and openPopup's
    // loop reads nextButton_.
    EndMenu();
}

int CommandBar::buttonAt(POINT screen) const
{
    if (toolbar_ == nullptr) return -1;
    ScreenToClient(toolbar_, &screen);
    // TB_HITTEST returns a negative value for a point not on a button. The range check turns
    // anything outside 0 to count-1 into -1.
    const auto button = static_cast<int>(SendMessageW(toolbar_, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&screen)));
    return button >= 0 && button < buttonCount() ? button : -1;
}

bool CommandBar::mouseDown(POINT at)
{
    // WM_LBUTTONDOWN gives client coordinates, but buttonAt expects screen coordinates.
    ClientToScreen(toolbar_, &at);
    const int button = buttonAt(at);
    if (button < 0) return false;
    // Blocks until the popup loop ends. Returning true makes the subclass swallow the press, so
    // the toolbar never handles the button press itself.
    openPopup(button);
    return true;
}

LRESULT CALLBACK CommandBar::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR data) noexcept
{
    auto* self = reinterpret_cast<CommandBar*>(data);
    // An exception stops at the boundary, and the message gets 0 as its result.
    return atCallbackBoundary(LRESULT(0), [&]() -> LRESULT {
        switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Popups open on the press, as a menu bar's do; the button never sends a command.
            if (self->mouseDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
            break;
        case WM_NCDESTROY:
            // Removes the subclass before the window is gone and clears toolbar_, so the
            // destructor does not destroy the window again and openPopup stops after tracking.
            RemoveWindowSubclass(window, subclassProcedure, subclassId);
            self->toolbar_ = nullptr;
            break;
        default: break;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

} // namespace host
