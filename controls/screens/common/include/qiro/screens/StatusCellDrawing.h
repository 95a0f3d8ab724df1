#pragma once

// Painters of the small pieces the local I/O and stagebox status pages share: state boxes, slot
// number (letter) cells and card type texts. Colours and fonts come by name from the control's
// resource library; the caller sets the background mode.

#include "qiro/ResourceLibrary.h"
#include "qiro/drawing/Box.h"
#include "qiro/screens/StatusLooks.h"

#include <optional>
#include <string>

#include <windows.h>

namespace qiro::screens {

COLORREF ResolveColour(qiro::ResourceLibrary* library, const LookColour& colour);

// The box framed or filled as the look says, its caption centred (single line) in the font;
// nothing for no look.
void DrawStatusBox(HDC dc, qiro::ResourceLibrary* library, const qiro::drawing::Box& box,
                   const std::optional<StatusBoxLook>& look, const std::wstring& fontName);

// A slot's number or letter cell: filled by its patch marks (SlotCellFillOf), the label in
// "White" centred over it.
void DrawSlotCell(HDC dc, qiro::ResourceLibrary* library, const qiro::drawing::Box& box, const std::wstring& label,
                  bool patchIn, bool patchOut, const std::wstring& cardColour, const std::wstring& fontName);

// A card's type text in "White": WrapWhenWide wraps from the top when TypeTextWraps says so,
// else (and always for OneLine) one line centred both ways.
enum class TypeTextLines { WrapWhenWide, OneLine };
void DrawTypeText(HDC dc, qiro::ResourceLibrary* library, const qiro::drawing::Box& box, const std::wstring& text,
                  const std::wstring& fontName, TypeTextLines lines);

} // namespace qiro::screens
