#include "ConfigCell.h"

namespace qiro::cells {

bool SetConfigParameter(ConfigCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.baseColour);
    case 3: return cell.read(p.enabled);
    case 4: return cell.read(p.switchState);
    case 5: return cell.read(p.valueText);
    case 6: return cell.read(p.locked);
    case 7: return cell.read(p.description);
    case 8: return cell.read(p.subDescription);
    case 9: return cell.read(p.spare9);
    case 10: return cell.read(p.blankedCharacters);
    case 11: return cell.read(p.knobDescription);
    case 12: return cell.read(p.descriptionCopyMark);
    case 13: return cell.read(p.descriptionIsolationMark);
    case 14: return cell.read(p.fontName);
    case 15: return cell.read(p.settingKey);
    case 16: return cell.read(p.boxListOff);
    case 17: return cell.read(p.boxListOn);
    case 18: return cell.read(p.boxImages);
    case 19: return cell.read(p.backgroundListInactive);
    case 20: return cell.read(p.backgroundListActive);
    case 21: return cell.read(p.backgroundImages);
    case 22: return cell.read(p.switchListOff);
    case 23: return cell.read(p.switchListOn);
    case 24: return cell.read(p.switchAsImage);
    case 25: return cell.read(p.plainBoxImages);
    case 26: return cell.read(p.textColourOff);
    case 27: return cell.read(p.textColourOn);
    case 28: return cell.read(p.useTextColours);
    default: return false;
    }
}

std::wstring BlankedText(const std::wstring& text, const std::wstring& blanks)
{
    std::wstring shown = text;
    for (wchar_t& c : shown) {
        if (blanks.find(c) != std::wstring::npos) c = L' ';
    }
    return shown;
}

UINT ConfigTextFormat(bool hasBlanks, bool fits)
{
    const UINT line = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (fits) return line | (hasBlanks ? DT_LEFT : DT_CENTER);
    return line | DT_LEFT | (hasBlanks ? DT_WORD_ELLIPSIS : DT_END_ELLIPSIS);
}

} // namespace qiro::cells
