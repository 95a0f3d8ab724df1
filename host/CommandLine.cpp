/*
 * Removes the program path from the process command line, then reads the lower-cased arguments
 * word by word. A word starting with / or - is a mode switch, a known model word is recapitalised,
 * and l0 to l3 sets the DSP level. Every other word is ignored.
 */
#include "CommandLine.h"

#include <cwctype>
#include <vector>

namespace host {

std::wstring argumentsOf(const std::wstring& processCommandLine)
{
    std::size_t position = 0;
    if (!processCommandLine.empty() && processCommandLine[0] == L'"') {
        const std::size_t closing = processCommandLine.find(L'"', 1);
        // A quoted path ends at the closing quote; what follows it is already an argument.
        return closing == std::wstring::npos ? std::wstring() : processCommandLine.substr(closing + 1);
    }
    while (position < processCommandLine.size() && processCommandLine[position] != L' ' &&
           processCommandLine[position] != L'\t') {
        ++position;
    }
    // The result keeps its leading blank, so "prog.exe -splash" gives " -splash"; wordsOf drops
    // that blank.
    return processCommandLine.substr(position);
}

namespace {

std::vector<std::wstring> wordsOf(const std::wstring& text)
{
    std::vector<std::wstring> words;
    std::wstring word;
    for (wchar_t c : text) {
        // Only blanks split words; a tab stays inside a word.
        if (c == L' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

struct ModeSwitch {
    const wchar_t* word;
    int mode;
};

constexpr ModeSwitch modeSwitches[] = {
    {L"selftest", ModeSelfTest},
    {L"splash", ModeSplash},
    {L"pluginswindow", ModePluginsWindow},
    {L"hibernate", ModeHibernate},
};

constexpr const wchar_t* modelWords[] = {L"ky1", L"ky2", L"ky2h", L"ky2k", L"ky3k", L"ky4",
                                         L"ky4h", L"ky5k", L"ky6", L"ky6h", L"ky7k"};

} // namespace

CommandLine parseCommandLine(const std::wstring& processCommandLine)
{
    std::wstring arguments = argumentsOf(processCommandLine);
    for (auto& c : arguments) c = static_cast<wchar_t>(std::towlower(c));

    CommandLine result;
    for (const std::wstring& word : wordsOf(arguments)) {
        // wordsOf never yields an empty word, so word[0] exists. Unknown switches are skipped by
        // the continue below.
        if (word[0] == L'/' || word[0] == L'-') {
            const std::wstring name = word.substr(1);
            for (const ModeSwitch& modeSwitch : modeSwitches) {
                // The last matching switch sets the mode. hibernateSwitch stays true even when a
                // later switch replaces ModeHibernate, as in "-hibernate -splash".
                if (name == modeSwitch.word) {
                    result.hostMode = modeSwitch.mode;
                    if (modeSwitch.mode == ModeHibernate) result.hibernateSwitch = true;
                }
            }
            continue;
        }
        bool isModel = false;
        for (const wchar_t* model : modelWords) {
            if (word == model) {
                // Restores the capital, so "ky2h" becomes "Ky2h". A later model word replaces an
                // earlier one.
                result.modelWord = L"K" + word.substr(1);
                isModel = true;
            }
        }
        if (isModel) continue;
        // The stored level is the digit alone, so "l2" gives "2". A later level word replaces an
        // earlier one.
        if (word.size() == 2 && word[0] == L'l' && word[1] >= L'0' && word[1] <= L'3') {
            result.dspCapacityLevel = word.substr(1);
        }
    }
    return result;
}

int startModeFor(int hostMode)
{
    if (hostMode == ModeSplash) return 0;
    if (hostMode == ModeHibernate) return 1;
    return 2;
}

} // namespace host
