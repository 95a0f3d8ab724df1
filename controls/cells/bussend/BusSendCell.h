#pragma once

// The parameter table of the bus send cell and its audio point decisions. Pure.

#include "qiro/ValueCell.h"
#include "qiro/cells/BusNamesAndImages.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace qiro::cells {

// Parameter ids of the bus send cell, in the order of its parameter table.
struct BusSendCellId {
    enum : std::int16_t {
        StripIndex = 1,
        Indication = 2,
        SendOnState = 3,
        Layout = 4,
        AudioPoint = 5,
        AudioPointMarkable = 6,
        SendLevel = 7,
        ShowLevel = 8,
        LevelImageIndex = 9,
        PanText = 10,
        ShowPan = 11,
        PanImageIndex = 12,
        Spare13 = 13,
        BusKind = 14,
        SendMode = 15,
        Spare17 = 17,
        LevelActive = 18,
        KeyActive = 19,
        DescriptionCopyMark = 20,
        KeyCopyMark = 21,
        AudioPointCopyMark = 22,
        Spare23 = 23,
        AudioPointIsolationMark = 24,
        DescriptionIsolationMark = 25,
        UserName = 26,
        Description = 27,
        ButtonListOff = 28,
        ButtonListOn = 29,
        OnOffButtons = 30,
        SecondBackgroundList = 31,
        FirstBackgroundList = 32,
        BackgroundImages = 33,
    };
};

// Every parameter with its default; the names and image lists (ids 26-33) are the run the
// master cell shares.
struct BusSendParameters : BusNamesAndImagesParameters {
    int stripIndex = -1;
    std::wstring indication = L"false"; // exactly "true" is bright and marks a cell without a send
    int sendOn = -1;                // -1 no key, above 0 on (active)
    int layout = -1;                // 0 audio point layout, else key and level
    int audioPoint = -1;            // -1 none, 0-3 the audio point names
    int audioPointMarkable = -1;
    double level = std::numeric_limits<double>::infinity(); // +infinity is no value
    int showLevel = -1;
    int levelImage = -1;
    std::wstring panText;
    int showPan = -1;
    int panImage = -1;
    std::wstring spare13;           // stored, never read
    int busKind = 0;                // -1 none, 0 AUX, 1 GRP
    int sendMode = 1;               // 0 no send, 2 stereo
    std::wstring spare17;           // stored, never read
    int levelActive = 0;
    int keyActive = 1;
    int descriptionCopyMark = 0;
    int keyCopyMark = 0;
    int audioPointCopyMark = 0;
    int spare23 = 0;                // stored, never read
    int audioPointIsolationMark = 0;
    int descriptionIsolationMark = 0;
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
