/*
 * Turns the keyboard's parameter cells into one KeyboardParameters record, then derives from it
 * what each key shows and where the label fields sit, without drawing anything.
 * SetKeyboardParameter fills the record one id at a time. KeyLookOf and LayOutKeyboardFields only
 * read the record, and LayOutKeyboardFields also takes caption widths that the caller has
 * measured. Sums that could pass the int range are done in long long and narrowed with
 * ClampToIntRange.
 */
#include "KeyboardScreen.h"

#include "KeyboardKeys.h"
#include "qiro/drawing/ListRead.h"
#include "qiro/drawing/ClampToInt.h"

#include <algorithm>
#include <cwctype>

namespace qiro::screens {

using qiro::drawing::ClampToIntRange;

bool SetKeyboardParameter(KeyboardParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // Each known id writes one field and returns the result of read as it is; any other id changes
    // nothing and gives false.
    switch (id) {
    case KeyboardId::ModifierLevel: return cell.read(p.modifierLevel);
    case KeyboardId::CapsPressed: return cell.read(p.capsActive);
    case KeyboardId::ActiveLabel: return cell.read(p.activeLabel);
    case KeyboardId::LongLabelText: return cell.read(p.longLabel);
    case KeyboardId::ShortLabelText: return cell.read(p.shortLabel);
    case KeyboardId::CursorIndex: return cell.read(p.cursor);
    case KeyboardId::PressedKeys: return cell.read(p.pressed);
    case KeyboardId::LongLabelCaption: return cell.read(p.longCaption);
    case KeyboardId::ShortLabelCaption: return cell.read(p.shortCaption);
    case KeyboardId::LongLabelSelected: return cell.read(p.longSelected);
    case KeyboardId::ShortLabelSelected: return cell.read(p.shortSelected);
    case KeyboardId::SelectedSwatch: return cell.read(p.swatch);
    case KeyboardId::ShowColourRow: return cell.read(p.colourRow);
    case KeyboardId::CaptionsLevel0: return cell.read(p.captions[0]);
    case KeyboardId::CaptionsLevel1: return cell.read(p.captions[1]);
    case KeyboardId::CaptionsLevel2: return cell.read(p.captions[2]);
    default: return false;
    }
}

int TextToInt(const std::wstring& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        // Capping at 2 to the 40th after every digit keeps value * 10 far inside long long however
        // many digits follow, and the cap is still beyond any int, so the final clamp yields the
        // int limit.
        value = std::min<long long>(value * 10 + (text[i] - L'0'), 1LL << 40);
    }
    return ClampToIntRange(negative ? -value : value);
}

KeyLook KeyLookOf(const KeyboardParameters& p, int key)
{
    KeyLook look;
    // The caps key ignores its entry in pressed, so only id 2 lights it.
    look.pressed = key == kCapsKey ? p.capsActive == 1 : qiro::drawing::ItemOrDefault(p.pressed, key) == 1;
    // Keys at or past kCaptionedKeys, and levels outside 0 to 2, leave caption empty.
    if (key >= 0 && key < kCaptionedKeys && p.modifierLevel >= 0 && p.modifierLevel <= 2) {
        look.caption = qiro::drawing::ItemOrDefault(p.captions[static_cast<std::size_t>(p.modifierLevel)], key);
    }
    return look;
}

KeyboardFields LayOutKeyboardFields(const KeyboardParameters& p, int c9, int c10)
{
    KeyboardFields fields;
    // Example: c9 40 with no short caption gives longLeft 61 and longText (61, 10)-(201, 40).
    const long long longLeft = static_cast<long long>(c9) + 21;
    long long fieldWidth = 150;
    fields.hasShort = !p.shortCaption.empty();
    // With a short caption the long field narrows to 88 and uses the shared select or deselect
    // image; without one, longImage keeps its LongDeselect default.
    if (fields.hasShort) {
        fieldWidth = 88;
        fields.longImage = p.longSelected != 0 ? FieldImage::LabelSelect : FieldImage::LabelDeselect;
    }
    fields.longLeft = ClampToIntRange(longLeft);
    fields.longText = qiro::drawing::Box{fields.longLeft, 10, ClampToIntRange(c9 + fieldWidth + 11), 40};
    if (fields.hasShort) {
        // Example: c9 40 and c10 30 give x1 151, u 184 and shortText (189, 10)-(267, 40), which is
        // 78 wide.
        const long long x1 = c9 + fieldWidth + 16 + 7;
        const long long u = c10 + x1 + 3;
        fields.shortCaptionX = ClampToIntRange(x1);
        fields.shortImage = p.shortSelected != 0 ? FieldImage::LabelSelect : FieldImage::LabelDeselect;
        fields.shortText = qiro::drawing::Box{ClampToIntRange(u + 5), 10, ClampToIntRange(u + 83), 40};
    }
    return fields;
}

} // namespace qiro::screens
