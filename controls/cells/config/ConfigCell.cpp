/*
 * Holds the parameter table of the configurable switch cell, which stores each incoming value in
 * its ConfigCellParameters member, and two pure helpers for the value box. One replaces chosen
 * characters with blanks; the other picks the DrawText flags from whether blanks exist and whether
 * the text fits.
 */
#include "ConfigCell.h"

namespace qiro::cells {

// The result is the result of cell.read for a known id, so a read that fails is reported to the
// caller as well. Ids with no case return false and change nothing.
bool SetConfigParameter(ConfigCellParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case ConfigCellId::StripIndex: return cell.read(p.stripIndex);
    case ConfigCellId::Enabled: return cell.read(p.enabled);
    case ConfigCellId::SwitchState: return cell.read(p.switchState);
    case ConfigCellId::BaseColourName: return cell.read(p.baseColour);
    case ConfigCellId::SpareInt: return cell.read(p.spare9);
    case ConfigCellId::ValueText: return cell.read(p.valueText);
    case ConfigCellId::Locked: return cell.read(p.locked);
    case ConfigCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case ConfigCellId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case ConfigCellId::Description: return cell.read(p.description);
    case ConfigCellId::SubDescription: return cell.read(p.subDescription);
    case ConfigCellId::CharactersShownAsBlanks: return cell.read(p.blankedCharacters);
    case ConfigCellId::KnobDescription: return cell.read(p.knobDescription);
    case ConfigCellId::ValueFontName: return cell.read(p.fontName);
    case ConfigCellId::SettingKey: return cell.read(p.settingKey);
    case ConfigCellId::BoxImages: return cell.read(p.boxImages);
    case ConfigCellId::BoxImageListOff: return cell.read(p.boxListOff);
    case ConfigCellId::BoxImageListOn: return cell.read(p.boxListOn);
    case ConfigCellId::BackgroundImages: return cell.read(p.backgroundImages);
    case ConfigCellId::BackgroundListActive: return cell.read(p.backgroundListActive);
    case ConfigCellId::BackgroundListInactive: return cell.read(p.backgroundListInactive);
    case ConfigCellId::SwitchAsImage: return cell.read(p.switchAsImage);
    case ConfigCellId::SwitchImageListOff: return cell.read(p.switchListOff);
    case ConfigCellId::SwitchImageListOn: return cell.read(p.switchListOn);
    case ConfigCellId::BoxImagesDrawnPlainly: return cell.read(p.plainBoxImages);
    case ConfigCellId::TextColourNameOff: return cell.read(p.textColourOff);
    case ConfigCellId::TextColourNameOn: return cell.read(p.textColourOn);
    case ConfigCellId::UseTextColourNames: return cell.read(p.useTextColours);
    default: return false;
    }
}

// Each character of text is looked up in blanks, so an empty blanks string returns the text
// unchanged. Example: text "A_B" with blanks "_" becomes "A B".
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
    // Example: fits true with blanks gives DT_LEFT plus the one-line flags, so blanked text stays
    // where its characters were.
    if (fits) return line | (hasBlanks ? DT_LEFT : DT_CENTER);
    // When the text does not fit, it is always left aligned. A blanked text is cut at a word with
    // DT_WORD_ELLIPSIS; otherwise the ellipsis goes at the end.
    return line | DT_LEFT | (hasBlanks ? DT_WORD_ELLIPSIS : DT_END_ELLIPSIS);
}

} // namespace qiro::cells
