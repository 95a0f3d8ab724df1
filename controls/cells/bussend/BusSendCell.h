#pragma once

// The parameter table of the bus send cell and its audio point decisions. Pure.

#include "qiro/ValueCell.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Every parameter with its default; the comment is the parameter id.
struct BusSendParameters {
    int stripIndex = -1;            // 1
    std::wstring indication = L"false"; // 2: exactly "true" is bright and marks a cell without a send
    int sendOn = -1;                // 3: -1 no key, above 0 on (active)
    int layout = -1;                // 4: 0 audio point layout, else key and level
    int audioPoint = -1;            // 5: -1 none, 0-3 the audio point names
    int audioPointMarkable = -1;    // 6
    double level = std::numeric_limits<double>::infinity(); // 7: +infinity is no value
    int showLevel = -1;             // 8
    int levelImage = -1;            // 9
    std::wstring panText;           // 10
    int showPan = -1;               // 11
    int panImage = -1;              // 12
    std::wstring spare13;           // 13: stored, never read
    int busKind = 0;                // 14: -1 none, 0 AUX, 1 GRP
    int sendMode = 1;               // 15: 0 no send, 2 stereo
    std::wstring spare17;           // 17: stored, never read
    int levelActive = 0;            // 18
    int keyActive = 1;              // 19
    int descriptionCopyMark = 0;    // 20
    int keyCopyMark = 0;            // 21
    int audioPointCopyMark = 0;     // 22
    int spare23 = 0;                // 23: stored, never read
    int audioPointIsolationMark = 0; // 24
    int descriptionIsolationMark = 0; // 25
    std::wstring userName;          // 26
    std::wstring description;       // 27
    std::wstring buttonListOff;     // 28
    std::wstring buttonListOn;      // 29
    int buttons = 0;                // 30
    std::wstring backgroundListInactive; // 31
    std::wstring backgroundListActive;   // 32
    int backgroundImages = 0;       // 33
};

bool SetBusSendParameter(BusSendParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// The name of an audio point 0-3; none for any other value.
std::optional<std::wstring> AudioPointName(int audioPoint);
// The audio point image: the audio point + 1 (0 when none is set); none where that would
// overflow.
std::optional<int> AudioPointImage(int audioPoint);
// The audio point list by bus kind, coloured only while the send is on (1) and the level active (1).
std::wstring AudioPointList(int busKind, int sendOn, int levelActive);
// The colour of a marked audio point text: none when unmarked; "Copy Paste Yellow" for a copy
// mark above 0, otherwise "Isolation".
std::optional<std::wstring> AudioPointMarkColour(const BusSendParameters& parameters);

} // namespace qiro::cells
