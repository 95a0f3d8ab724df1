/*
 * Provides the pure parts of the bus send cell. SetBusSendParameter sends each parameter id to its
 * member. The other functions turn the audio point and the related parameters into a name, an
 * image index, an image list name and a mark colour. The control's paint code reads all of these.
 */
#include "BusSendCell.h"

#include <array>
#include <climits>

namespace qiro::cells {

bool SetBusSendParameter(BusSendParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // The result is whatever cell.read returns for that member. Ids that are not listed, such as
    // 16, return false.
    switch (id) {
    case BusSendCellId::StripIndex: return cell.read(p.stripIndex);
    case BusSendCellId::Indication: return cell.read(p.indication);
    case BusSendCellId::SendOnState: return cell.read(p.sendOn);
    case BusSendCellId::Layout: return cell.read(p.layout);
    case BusSendCellId::AudioPoint: return cell.read(p.audioPoint);
    case BusSendCellId::AudioPointMarkable: return cell.read(p.audioPointMarkable);
    case BusSendCellId::SendLevel: return cell.read(p.level);
    case BusSendCellId::ShowLevel: return cell.read(p.showLevel);
    case BusSendCellId::LevelImageIndex: return cell.read(p.levelImage);
    case BusSendCellId::PanText: return cell.read(p.panText);
    case BusSendCellId::ShowPan: return cell.read(p.showPan);
    case BusSendCellId::PanImageIndex: return cell.read(p.panImage);
    case BusSendCellId::Spare13: return cell.read(p.spare13);
    case BusSendCellId::BusKind: return cell.read(p.busKind);
    case BusSendCellId::SendMode: return cell.read(p.sendMode);
    case BusSendCellId::Spare17: return cell.read(p.spare17);
    case BusSendCellId::LevelActive: return cell.read(p.levelActive);
    case BusSendCellId::KeyActive: return cell.read(p.keyActive);
    case BusSendCellId::DescriptionCopyMark: return cell.read(p.descriptionCopyMark);
    case BusSendCellId::KeyCopyMark: return cell.read(p.keyCopyMark);
    case BusSendCellId::AudioPointCopyMark: return cell.read(p.audioPointCopyMark);
    case BusSendCellId::Spare23: return cell.read(p.spare23);
    case BusSendCellId::AudioPointIsolationMark: return cell.read(p.audioPointIsolationMark);
    case BusSendCellId::DescriptionIsolationMark: return cell.read(p.descriptionIsolationMark);
    case BusSendCellId::UserName: return cell.read(p.userName);
    case BusSendCellId::Description: return cell.read(p.description);
    case BusSendCellId::ButtonListOff: return cell.read(p.buttonListOff);
    case BusSendCellId::ButtonListOn: return cell.read(p.buttonListOn);
    case BusSendCellId::OnOffButtons: return cell.read(p.buttons);
    case BusSendCellId::SecondBackgroundList: return cell.read(p.backgroundListInactive);
    case BusSendCellId::FirstBackgroundList: return cell.read(p.backgroundListActive);
    case BusSendCellId::BackgroundImages: return cell.read(p.backgroundImages);
    default: return false;
    }
}

std::optional<std::wstring> AudioPointName(int audioPoint)
{
    static constexpr std::array<const wchar_t*, 4> names{L"PRE-EQ", L"PRE-COMP", L"PRE-FADE", L"PST-FADE"};
    // Values outside 0 to 3 give no name. For example, -1 gives none and 2 gives "PRE-FADE".
    if (audioPoint < 0 || audioPoint >= static_cast<int>(names.size())) return std::nullopt;
    return std::wstring{names[static_cast<std::size_t>(audioPoint)]};
}

std::optional<int> AudioPointImage(int audioPoint)
{
    // Adding 1 to INT_MAX would overflow. -1 maps to image 0.
    if (audioPoint == INT_MAX) return std::nullopt;
    return audioPoint + 1;
}

std::wstring AudioPointList(int busKind, int sendOn, int levelActive)
{
    // Only busKind 1 picks the GRP list. Kinds -1 and 0 both use the plain list.
    std::wstring name = busKind == 1 ? L"BUS Send Audio Point GRP" : L"BUS Send Audio Point";
    // The list is grey unless both values are exactly 1. For example, (1, 1, 0) gives "BUS Send
    // Audio Point GRP Grey".
    if (sendOn != 1 || levelActive != 1) name += L" Grey";
    return name;
}

std::optional<std::wstring> AudioPointMarkColour(const BusSendParameters& p)
{
    // A mark appears only when the point is markable, layout is 1 and audioPoint is not -1.
    if (p.audioPointMarkable != 1 || p.layout != 1 || p.audioPoint == -1) return std::nullopt;
    // A copy mark takes precedence over an isolation mark.
    if (p.audioPointCopyMark > 0) return std::wstring{L"Copy Paste Yellow"};
    if (p.audioPointIsolationMark != 0) return std::wstring{L"Isolation"};
    return std::nullopt;
}

} // namespace qiro::cells
