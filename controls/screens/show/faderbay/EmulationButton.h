#pragma once

// The emulation name table of the faderbay elements and how one button or label of them is
// laid out: which image of which list, which texts in which boxes, colour, font and text flags.
// Pure (the Windows header only for the text flag values).

#include "qiro/drawing/Box.h"

#include <map>
#include <string>
#include <vector>

#include <windows.h>

namespace qiro::faderbay {

// Every name of a family maps to its position in the family (the image index in the family's
// list; for the "TYPE_" names the button type code).
const std::map<std::wstring, int>& EmulationNameTable();
// -1 for a name not in the table.
int LookupEmulationName(const std::map<std::wstring, int>& table, const std::wstring& name);

struct ButtonText {
    qiro::drawing::Box box;
    std::wstring text;
    friend bool operator==(const ButtonText&, const ButtonText&) = default;
};

struct EmulationButtonPlan {
    bool drawsImage = false;
    std::wstring listName;    // the image list, when an image is drawn
    int imageIndex = -1;
    std::wstring fontName;
    COLORREF textColour = RGB(255, 255, 255);
    UINT flags = 0;           // DrawText flags, no-prefix processing included
    std::vector<ButtonText> texts;
};

// The layout of DrawEmulationButton for a button of type with its text, lit state and image
// name in rect; imageIndex comes from the name table.
EmulationButtonPlan PlanEmulationButton(const qiro::drawing::Box& rect, const std::wstring& type,
                                        const std::wstring& text, bool lit, const std::wstring& imageName,
                                        int imageIndex);

} // namespace qiro::faderbay
