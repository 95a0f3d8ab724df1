/*
 * Turns the show page's raw parameter texts and numbers into what it draws: an entry's name and
 * time stamp from '%'-separated tokens, the storage line, the loaded show's file name, a clamped
 * selection and the five visible rows with their tops and heights. The functions keep no state, so
 * each result depends on its arguments alone.
 */
#include "ShowListText.h"

#include "qiro/drawing/ClampToInt.h"
#include "qiro/drawing/NumberText.h"
#include "qiro/drawing/RowWindow.h"
#include "qiro/drawing/TextPieces.h"

#include <algorithm>

namespace qiro::meters::showoverview {

namespace {

std::wstring TokenAfter(const std::vector<std::wstring>& tokens, const wchar_t* key)
{
    const auto at = std::find(tokens.begin(), tokens.end(), key);
    // Only the first occurrence of the key counts; a key that is absent or is the last token
    // yields an empty text.
    if (at == tokens.end() || at + 1 == tokens.end()) return {};
    return *(at + 1);
}

// More characters than the integer part of any finite double (309 digits) and its decimals, so
// the digit conversion never drops a decimal.
constexpr int kEveryDigit = 400;

// The number with its decimals; a minus sign only when the rounded value is not 0.
std::wstring SignedNumber(double value, int decimals)
{
    std::wstring text = qiro::drawing::FormatNumber(value, true, decimals, kEveryDigit);
    // The sign is forced and then a leading '+' is dropped, leaving positive values bare and
    // negative ones with their minus.
    if (!text.empty() && text.front() == L'+') text.erase(0, 1);
    return text;
}

} // namespace

ShowEntry ParseShowEntry(const std::wstring& entry)
{
    std::vector<std::wstring> tokens;
    qiro::drawing::splitStringToList(entry, L'%', tokens);
    ShowEntry parsed;
    parsed.name = TokenAfter(tokens, L"nam");
    const std::wstring time = TokenAfter(tokens, L"tim");
    const size_t blank = time.find(L' ');
    if (blank == std::wstring::npos) {
        parsed.date = time;
        parsed.clock = time;
    } else {
        parsed.date = time.substr(0, blank);
        parsed.clock = time.substr(blank + 1);
    }
    return parsed;
}

std::wstring FormatStorageInfo(int count, double freeMegabytes)
{
    // Exactly 1024 stays "1024 MB"; 2048 becomes 2048 / 1024 = 2, shown with two decimals and "
    // GB".
    const std::wstring space = freeMegabytes <= 1024 ? SignedNumber(freeMegabytes, 0) + L" MB"
                                                     : SignedNumber(freeMegabytes / 1024, 2) + L" GB";
    return L"Items: " + std::to_wstring(count) + L" Free Space: " + space;
}

std::wstring LastPathPiece(const std::wstring& path)
{
    std::vector<std::wstring> pieces;
    qiro::drawing::splitStringToList(path, L'\\', pieces);
    return pieces.empty() ? std::wstring{} : pieces.back();
}

int ClampSelection(int selected, int count)
{
    if (count <= 0 || selected < 0) return 0;
    return selected >= count ? count - 1 : selected;
}

std::vector<ShowRow> LayOutShowRows(int top, int selected, int count)
{
    const int first = qiro::drawing::FirstShownRow(selected, count, 5, 2);
    std::vector<ShowRow> rows;
    int y = top;
    int unselected = 0;
    for (int index = first; index < first + 5; ++index) {
        ShowRow row;
        row.index = index;
        row.top = y;
        row.selected = index == selected;
        row.height = row.selected ? 50 : 25;
        // Unselected rows alternate among themselves. For example, with rows 0–4, selection 2 and
        // top 74, the tops are 74, 99, 124, 174 and 199, and the colours run grey 90, grey 70,
        // selected, grey 90, grey 70.
        if (!row.selected) row.greyNinety = unselected++ % 2 == 0;
        rows.push_back(row);
        y += row.height;
    }
    return rows;
}

int OffsetX(int left, int width)
{
    // The sum is taken in 64 bits so that an extreme width cannot overflow int before it is
    // clamped.
    return qiro::drawing::ClampToIntRange(static_cast<long long>(left) + width);
}

} // namespace qiro::meters::showoverview
