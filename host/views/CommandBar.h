#pragma once

// A menu shown as a tool bar: one text button per popup of a menu; pressing a button opens
// its popup below it, and the chosen command goes to the owner window as WM_COMMAND. While a
// popup is open, moving the mouse onto another button or pressing Left or Right switches to
// that button's popup, as in a menu bar. The popups' items show the images of a tool bar
// resource beside their texts, and their check and enabled marks follow a CommandStates table.

#include "CommandStates.h"
#include "ViewHandles.h"
#include "ViewServices.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace host {

class CommandBar {
public:
    CommandBar(UserPrompts& prompts, CommandStates& states) : prompts_(prompts), states_(states) {}
    ~CommandBar();
    CommandBar(const CommandBar&) = delete;
    CommandBar& operator=(const CommandBar&) = delete;

    // The bar as a child of `parent` with one button per popup of `menu`, which it takes over
    // only when it succeeds; commands go to `owner`.
    bool create(HWND parent, HWND owner, HMENU menu);
    // Puts the images of tool bar resource `resource` (layout and bitmap of that number) beside
    // the menu items of their commands; the number of items that got one.
    int loadImages(HINSTANCE instance, int resource);
    // WM_MEASUREITEM and WM_DRAWITEM of the owner for the popups' images; false when the
    // item is not one of them.
    bool measureItem(MEASUREITEMSTRUCT& item) const;
    bool drawItem(const DRAWITEMSTRUCT& item) const;

    HWND handle() const { return toolbar_; }
    HMENU menu() const { return menu_.get(); }
    // The font of the buttons: the system's menu font.
    HFONT font() const { return static_cast<HFONT>(font_.get()); }
    // Width and height of all buttons together.
    SIZE size() const;
    int buttonCount() const;
    std::wstring buttonText(int button) const;

    // Opens the popup of a button and sends the chosen command to the owner; from the
    // keyboard, the popup's first item is selected.
    void openPopup(int button, bool fromKeyboard = false);
    // A message of an open popup's modal loop; true when it switched to another button's
    // popup (closing this one) and must go no further.
    bool menuMessage(const MSG& message);
    // The button whose mnemonic is the character, -1 when none.
    int buttonForKey(wchar_t character) const;
    // Brings the popups' check and enabled marks up to date with what changed in the table.
    void updateStates();

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR id, DWORD_PTR data) noexcept;
    bool isOwnPopup(HMENU menu) const;
    bool mouseDown(POINT at);
    int buttonAt(POINT screen) const;
    void switchTo(int button, bool fromKeyboard);

    UserPrompts& prompts_;
    CommandStates& states_;
    std::map<unsigned, GdiObject> images_; // by command; premultiplied 32-bit
    SIZE imageSize_ = {};
    MenuHandle menu_;
    GdiObject font_;
    HWND toolbar_ = nullptr;
    HWND owner_ = nullptr;
    int openButton_ = -1; // the button whose popup is open
    int nextButton_ = -1; // the popup to open when the open one has closed
    bool nextFromKeyboard_ = false;
};

} // namespace host
