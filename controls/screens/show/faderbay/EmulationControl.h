#pragma once

// The faderbay resources and name table the strip's drawing operations share, and the drawing
// of one faderbay button or label.

#include "qiro/ImageList.h"
#include "qiro/ResourceLibrary.h"
#include "qiro/drawing/Box.h"

#include <array>
#include <map>
#include <string>

#include <windows.h>

class EmulationControl {
public:
    explicit EmulationControl(qiro::ResourceLibrary* library);
    EmulationControl(const EmulationControl&) = delete;
    EmulationControl& operator=(const EmulationControl&) = delete;

    // The name's value in the table, -1 for a name it does not hold.
    int LookupEmulationName(const std::wstring& name) const;
    void DrawEmulationButton(HDC dc, const qiro::drawing::Box& rect, const std::wstring& type,
                             const std::wstring& text, bool lit, const std::wstring& imageName);

protected:
    // The faderbay image lists, in the order they are fetched.
    enum class List : std::size_t {
        ButtonBig, ButtonSmall, ButtonRound, ButtonClearSolo, ButtonArrow, ButtonWide, OnButton,
        ButtonSelectMaster, ButtonMonitorB, SoloSelButton, LcdDisplay, MuteVcaDisplay, MuteVcaLed, LedPre,
        LedMuteSafe, LedAflPfl, Fader, Count
    };

    ~EmulationControl() = default;
    // Null for a name that is not one of the faderbay lists or that the library does not know.
    qiro::ImageList* EmulationList(const std::wstring& name) const;
    // A list the strip draws by its fixed place, without matching names on every paint.
    qiro::ImageList* EmulationList(List list) const { return lists[static_cast<std::size_t>(list)]; }

private:
    static constexpr std::size_t kListCount = static_cast<std::size_t>(List::Count);

    std::map<std::wstring, int> names;
    HFONT buttonBigFont;
    HFONT buttonSmallFont;
    HFONT labelFont;
    std::array<qiro::ImageList*, kListCount> lists{};
};
