/*
 * Formats module sizes and builds the dialog's rows, summing every module into the top total and
 * the name-matched ones into the last row.
 */
#include "ModuleSizes.h"

#include <cstdio>
#include <cwctype>

namespace host {

std::wstring moduleSizeText(std::uint64_t bytes)
{
    wchar_t text[64];
    if (bytes <= 9999) {
        std::swprintf(text, 64, L"%llu B", static_cast<unsigned long long>(bytes));
    } else {
        const double kilobytes = static_cast<double>(bytes) / 1024.0;
        // Strictly above 1000 kB; exactly 1000 kB stays "1000 kB".
        if (kilobytes / 1000.0 > 1.0) {
            const auto whole = static_cast<unsigned long long>(kilobytes);
            // %.3llu pads the remainder to three digits: 2,000,000 bytes is 1953.125 kB, shown as
            // 1'953 kB; 10,000 bytes gives 10 kB.
            std::swprintf(text, 64, L"%llu'%.3llu kB", whole / 1000, whole % 1000);
        } else {
            std::swprintf(text, 64, L"%.0f kB", kilobytes);
        }
    }
    return text;
}

namespace {

bool containsQiro(const std::wstring& name)
{
    std::wstring lower;
    // Lower-cased first, so the match ignores case.
    for (wchar_t c : name) lower += static_cast<wchar_t>(std::towlower(c));
    return lower.find(L"qiro") != std::wstring::npos;
}

} // namespace

std::vector<ModuleRow> moduleRows(const std::vector<ModuleEntry>& modules)
{
    std::uint64_t total = 0;
    std::uint64_t qiroTotal = 0;
    std::vector<ModuleRow> rows;
    // A placeholder filled in once the sum is known, so the total stays above the modules.
    rows.push_back({L"** Total **", L""});
    for (auto module = modules.rbegin(); module != modules.rend(); ++module) {
        total += module->size;
        if (containsQiro(module->baseName)) qiroTotal += module->size;
        rows.push_back({module->baseName, moduleSizeText(module->size)});
    }
    rows.front().size = moduleSizeText(total);
    rows.push_back({L"** Total (Qiro only) **", moduleSizeText(qiroTotal)});
    return rows;
}

std::wstring moduleDetailsTitle(std::size_t moduleCount)
{
    return L"Module details (" + std::to_wstring(moduleCount) + L" modules)";
}

} // namespace host
