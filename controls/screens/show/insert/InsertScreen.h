#pragma once

// The insert screen's parameter table and its layout: which columns each layout mode shows on
// which console, the page buttons, the slots of each half (a linked pair in one 100 px slot), the
// colour of a channel's names and how a patch name is split over two lines. Pure; channel
// numbers from the host are added in 64 bits and every per-channel read is bounds-safe.

#include "qiro/ValueCell.h"
#include "qiro/drawing/Box.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qiro::insert {

// Parameter ids of the insert screen, in the order of its parameter table.
struct InsertId {
    enum : std::int16_t {
        FirstChannel = 1,
        LabelNames = 2,
        SendPatchNames = 3,
        ReturnPatchNames = 4,
        SelectedChannel = 5,
        SetupMode = 6,
        LinkedFlags = 7,
        InactiveFlags = 8,
        ReturnNameTrimming = 9,
        ConsoleModel = 10,
        LayoutMode = 11,
        EffectChannelOffsetMode1 = 12,
        EffectChannelOffsetMode2 = 13,
    };
};

// Every parameter of the screen with its default.
struct InsertParameters {
    int firstChannel = 0;              // first channel of the page
    std::vector<std::wstring> labels;
    std::vector<std::wstring> sends;
    std::vector<std::wstring> returns;
    int selectedChannel = 0;
    int setupMode = 0;                 // non-zero
    std::vector<int> linked;           // non-zero pairs channel j with j + 1
    std::vector<int> inactive;         // 1 greys the names
    int returnTrimming = -1;           // -1 none, 0 first word, 1 without the first word
    std::wstring model;
    int layoutMode = 0;                // 0 external inserts, 1 and 2 effect inserts
    int effectOffset1 = 0;
    int effectOffset2 = 0;
};

bool SetInsertParameter(InsertParameters& parameters, std::int16_t id, const qiro::ValueCell& cell);

// "Ky2k" and "Ky3k" (exactly) are the small consoles.
bool IsSmallInsertConsole(const std::wstring& model);

// The layout mode drawn: 1 and 2 as they are, every other value as 0.
int DrawnLayoutMode(int mode);

struct PageButton {
    int x = 0;
    int y = 0;
    std::wstring text; // "1-8", "9-16", ...
    bool lit = false;
    friend bool operator==(const PageButton&, const PageButton&) = default;
};
// The page column: none in mode 1 and in mode 2 on a small console; 2 buttons in mode 2, 8 in
// mode 0 (pages 4-7 in a second column at x = 95). A page is lit when the first channel lies in it.
std::vector<PageButton> PageButtons(int firstChannel, int mode, bool smallConsole);
bool ShowsPageTitle(int mode, bool smallConsole);
bool ShowsPoolSetup(int mode);

enum class InsertColumn { Select, Link, Label, Send, Return, EffectSelect, EffectLink, EffectLabel };
struct InsertColumnPlace {
    InsertColumn column;
    int x = 0;
    friend bool operator==(const InsertColumnPlace&, const InsertColumnPlace&) = default;
};
// One half of the screen: its columns and the channels it shows (data from dataFirst, numbers
// printed from numberFirst + 1).
struct InsertHalf {
    int x = 0;
    long long dataFirst = 0;
    long long numberFirst = 0;
    std::vector<InsertColumnPlace> columns;
};
std::vector<InsertHalf> LayOutHalves(const InsertParameters& parameters, bool smallConsole);

bool IsLinked(const InsertParameters& parameters, long long channel);

// A slot of a column: channel (data index) and printed number, its top and height; a linked pair
// takes one 100 px slot when pairs are allowed. Four 50 px places from y = 50.
struct InsertSlot {
    long long channel = 0;
    long long number = 0;
    int top = 0;
    int height = 0;
    bool pair = false;
    friend bool operator==(const InsertSlot&, const InsertSlot&) = default;
};
std::vector<InsertSlot> SlotsOf(const InsertParameters& parameters, const InsertHalf& half, bool pairs);

// The select button of a slot is lit for the selected channel, or a pair whose second channel is.
bool SlotSelected(const InsertParameters& parameters, const InsertSlot& slot);
// The slot's button text: "n", or "n\n//\nn+1" for a pair.
std::wstring SlotNumberText(const InsertSlot& slot);

enum class NameColour { White, Background, Grey };
NameColour NameColourOf(const InsertParameters& parameters, long long channel);

// One line of a patch name in its box; wordBreak draws it over several lines.
struct PatchNameLine {
    std::wstring text;
    qiro::drawing::Box box;
    bool wordBreak = false;
    friend bool operator==(const PatchNameLine&, const PatchNameLine&) = default;
};
// How a patch name is split and placed in (x, y)-(x + width, y + height), given the width of a
// one-line text in the font used.
std::vector<PatchNameLine> LayOutPatchName(int x, int y, int width, int height, const std::wstring& name,
                                           int trimming, bool isSend,
                                           const std::function<int(const std::wstring&)>& textWidth);

} // namespace qiro::insert
