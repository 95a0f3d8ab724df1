/*
 * Makes the choices the bus send and bus master cells share, as pure functions of ints and
 * strings. Only SendBackgroundName reaches outside this file, using StripIsEven from the knob
 * cells for strip parity.
 */
#include "qiro/cells/BusCell.h"

#include "qiro/cells/KnobCell.h"

#include <array>
#include <locale>

namespace qiro::cells {

std::optional<std::wstring> BusKindLabel(int busKind, int knownKinds)
{
    static constexpr std::array<const wchar_t*, kMasterBusKinds> labels{L"AUX", L"GRP", L"MTX"};
    // No kind (-1) is handled before the range check and labels as AUX for either cell.
    if (busKind == -1) return std::wstring{labels[0]};
    // The kMasterBusKinds bound keeps a knownKinds above 3 from indexing past the array. For
    // example, kind 2 with the send cell's 2 known kinds gives no label.
    if (busKind < 0 || busKind >= knownKinds || busKind >= kMasterBusKinds) return std::nullopt;
    return std::wstring{labels[static_cast<std::size_t>(busKind)]};
}

std::wstring BusBackgroundList(int busKind, bool active)
{
    if (active) {
        switch (busKind) {
        case 0: return L"ZEB AUX SEND Background ON Orange";
        case 1: return L"ZEB Bus Group Background";
        case 2: return L"ZEB Bus Matrix Background";
        default: break;
        }
    }
    // Inactive buses, and active ones of no kind or an unknown kind, all fall through to the blank
    // list.
    return L"ZEB Background Blank";
}

std::wstring BusOnButtonList(int busKind, bool on, const std::wstring& hostOnList, const std::wstring& hostOffList)
{
    const wchar_t* kindName = nullptr;
    switch (busKind) {
    case 0: kindName = L"Aux"; break;
    case 1: kindName = L"Group"; break;
    case 2: kindName = L"Mtx"; break;
    // Kind -1, 3 or any other value uses the host's list for the switch state.
    default: return on ? hostOnList : hostOffList;
    }
    // For example, kind 1 switched on gives "ZEB Bus Group Button Select".
    return std::wstring{L"ZEB Bus "} + kindName + (on ? L" Button Select" : L" Button Deselect");
}

std::wstring SendBackgroundName(const std::wstring& indication, int stripIndex)
{
    // The match is exact and case-sensitive; "True" falls to the parity rule.
    if (indication == L"true") return L"Field Bright";
    return StripIsEven(stripIndex) ? L"Field Dark" : L"Field Bright";
}

bool UserNameShown(const std::wstring& userName, const std::wstring& description)
{
    if (userName.empty()) return false;
    // Names of different lengths count as different without any case folding.
    if (userName.size() != description.size()) return true;
    // A default-constructed std::locale is a copy of the global locale at this moment.
    const std::locale locale;
    for (std::size_t i = 0; i < userName.size(); ++i) {
        if (std::tolower(userName[i], locale) != std::tolower(description[i], locale)) return true;
    }
    return false;
}

Box SendUserNameBox(int panShown, int levelShown, int layout)
{
    // Only the value 1 counts for each flag, and a shown pan wins over a shown level.
    if (panShown == 1) return Box{4, 54, 98, 68};
    if (levelShown == 1) return Box{4, 34, 54, 48};
    if (layout == 0) return Box{9, 71, 103, 85};
    return Box{4, 34, 98, 48};
}

} // namespace qiro::cells
