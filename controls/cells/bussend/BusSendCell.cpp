#include "BusSendCell.h"

#include <array>
#include <climits>

namespace qiro::cells {

bool SetBusSendParameter(BusSendParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    switch (id) {
    case 1: return cell.read(p.stripIndex);
    case 2: return cell.read(p.indication);
    case 3: return cell.read(p.sendOn);
    case 4: return cell.read(p.layout);
    case 5: return cell.read(p.audioPoint);
    case 6: return cell.read(p.audioPointMarkable);
    case 7: return cell.read(p.level);
    case 8: return cell.read(p.showLevel);
    case 9: return cell.read(p.levelImage);
    case 10: return cell.read(p.panText);
    case 11: return cell.read(p.showPan);
    case 12: return cell.read(p.panImage);
    case 13: return cell.read(p.spare13);
    case 14: return cell.read(p.busKind);
    case 15: return cell.read(p.sendMode);
    case 17: return cell.read(p.spare17);
    case 18: return cell.read(p.levelActive);
    case 19: return cell.read(p.keyActive);
    case 20: return cell.read(p.descriptionCopyMark);
    case 21: return cell.read(p.keyCopyMark);
    case 22: return cell.read(p.audioPointCopyMark);
    case 23: return cell.read(p.spare23);
    case 24: return cell.read(p.audioPointIsolationMark);
    case 25: return cell.read(p.descriptionIsolationMark);
    case 26: return cell.read(p.userName);
    case 27: return cell.read(p.description);
    case 28: return cell.read(p.buttonListOff);
    case 29: return cell.read(p.buttonListOn);
    case 30: return cell.read(p.buttons);
    case 31: return cell.read(p.backgroundListInactive);
    case 32: return cell.read(p.backgroundListActive);
    case 33: return cell.read(p.backgroundImages);
    default: return false;
    }
}

std::optional<std::wstring> AudioPointName(int audioPoint)
{
    static constexpr std::array<const wchar_t*, 4> names{L"PRE-EQ", L"PRE-COMP", L"PRE-FADE", L"PST-FADE"};
    if (audioPoint < 0 || audioPoint >= static_cast<int>(names.size())) return std::nullopt;
    return std::wstring{names[static_cast<std::size_t>(audioPoint)]};
}

std::optional<int> AudioPointImage(int audioPoint)
{
    if (audioPoint == INT_MAX) return std::nullopt;
    return audioPoint + 1;
}

std::wstring AudioPointList(int busKind, int sendOn, int levelActive)
{
    std::wstring name = busKind == 1 ? L"BUS Send Audio Point GRP" : L"BUS Send Audio Point";
    if (sendOn != 1 || levelActive != 1) name += L" Grey";
    return name;
}

std::optional<std::wstring> AudioPointMarkColour(const BusSendParameters& p)
{
    if (p.audioPointMarkable != 1 || p.layout != 1 || p.audioPoint == -1) return std::nullopt;
    if (p.audioPointCopyMark > 0) return std::wstring{L"Copy Paste Yellow"};
    if (p.audioPointIsolationMark != 0) return std::wstring{L"Isolation"};
    return std::nullopt;
}

} // namespace qiro::cells
