/*
 * Turns the screen's flat parameter ids into ScopeParameters fields and derives, without drawing,
 * everything the control paints. That covers each block's frame and highlight, the icons a block
 * shows for the console model, the names of every icon list, and the isolation-copy image and
 * position. SetScopeParameter is the only writer; LayOutBlock, BlockIcons, IsolationCopyImage and
 * IsolationCopyMarkerAt only read, so a paint can call them in any order. BlockIconListNames is
 * built on BlockIcons itself, which keeps the set of fetched lists in step with what the blocks
 * can draw.
 */
#include "SnapshotScopeScreen.h"

#include "qiro/drawing/ConsoleModel.h"

#include <initializer_list>

namespace qiro::snapshotscope {

using qiro::drawing::Box;

namespace {

// Stores value at index id - First when id lies in [First, Last] and returns false otherwise, so
// SetScopeParameter can chain runs with || and stop at the first run that takes the id. Example:
// for the input icon run (20..33), id 25 writes inputFlags[5].
template <int First, int Last, std::size_t N>
bool StoreInRange(std::array<int, N>& values, std::int16_t id, int value)
{
    // Ties the run's id span to the array length at compile time, so once the range check passes
    // the index always lands inside the array.
    static_assert(Last - First + 1 == static_cast<int>(N), "one element per id of the run");
    if (id < First || id > Last) return false;
    values[static_cast<std::size_t>(id - First)] = value;
    return true;
}

using qiro::drawing::ConsoleModel;
using qiro::drawing::IsConsoleModel;

// The three smallest consoles show half the second aux block and four effects.
bool IsSmallConsole(const std::wstring& model)
{
    return IsConsoleModel(model, {ConsoleModel::Ky1, ConsoleModel::Ky2k, ConsoleModel::Ky3k});
}

// StateIs2 highlights only for state 2; StateNotZero highlights for any non-zero state, negative
// ones included.
enum class Highlight { StateIs2, StateNotZero };

struct BlockShape {
    Box box;
    // The bottom edge the box shrinks to when highlighted.
    int raisedBottom;
    Highlight rule;
    Rgb outline;
};

constexpr Rgb kInputOutline{77, 125, 163};
constexpr Rgb kOutputOutline{151, 70, 61};
constexpr Rgb kGreyOutline{120, 120, 120};

// Indexed by block - 1: blocks 1-6 form the left column (x 8..92) and blocks 7-11 the right (x
// 108..192), stacked about 50 px apart.
constexpr std::array<BlockShape, kBlocks> kShapes{{
    {{8, 1, 92, 48}, 44, Highlight::StateIs2, kInputOutline},
    {{8, 47, 92, 98}, 94, Highlight::StateIs2, kInputOutline},
    {{8, 97, 92, 148}, 144, Highlight::StateIs2, kInputOutline},
    {{8, 147, 92, 198}, 193, Highlight::StateIs2, kInputOutline},
    {{8, 197, 92, 248}, 243, Highlight::StateIs2, kInputOutline},
    {{8, 247, 92, 298}, 293, Highlight::StateIs2, kInputOutline},
    {{108, 1, 192, 48}, 43, Highlight::StateNotZero, kOutputOutline},
    {{108, 47, 192, 98}, 93, Highlight::StateNotZero, kOutputOutline},
    {{108, 97, 192, 148}, 143, Highlight::StateNotZero, kOutputOutline},
    {{108, 147, 192, 198}, 193, Highlight::StateNotZero, kGreyOutline},
    {{108, 197, 192, 248}, 244, Highlight::StateIs2, kGreyOutline},
}};

// An icon of a flag: in scope (image 0) when non-zero.
ScopeIcon FlagIcon(const wchar_t* list, int x, int y, int flag) { return ScopeIcon{list, flag != 0 ? 0 : 1, x, y}; }
// A bus or band marker: image 1 when marked.
ScopeIcon MarkIcon(const wchar_t* list, int x, int y, int mark) { return ScopeIcon{list, mark != 0 ? 1 : 0, x, y}; }

struct FlagIconPlace {
    const wchar_t* list;
    int x;
    int y;
    int index; // into the block's flag array
};

// flags is indexed by each place's index, so the caller must pass the array those indices belong
// to; icons are appended in the order of places, which is the drawing order.
void AddFlagIcons(std::vector<ScopeIcon>& icons, std::initializer_list<FlagIconPlace> places, const int* flags)
{
    for (const FlagIconPlace& place : places) icons.push_back(FlagIcon(place.list, place.x, place.y, flags[place.index]));
}

} // namespace

bool SetScopeParameter(ScopeParameters& p, std::int16_t id, const qiro::ValueCell& cell)
{
    // The console model is read as text. Any other id must lie within 1..160 and hold an integer,
    // or nothing is stored.
    if (id == ScopeId::ConsoleModel) return cell.read(p.model);
    int value = 0;
    if (id < ScopeId::BlockStateFirst || id > ScopeId::ScopeShown || !cell.read(value)) return false;
    // ScopeShown has no run of its own, so it is handled before the chain.
    if (id == ScopeId::ScopeShown) {
        p.shown = value;
        return true;
    }
    // Ids in the gaps between runs, such as 12-19, pass the check above but match no run here, so
    // they return false with nothing stored.
    return StoreInRange<ScopeId::BlockStateFirst, ScopeId::BlockStateLast>(p.blockStates, id, value) ||
           StoreInRange<ScopeId::InputIconFlagsFirst, ScopeId::InputIconFlagsLast>(p.inputFlags, id, value) ||
           StoreInRange<ScopeId::Auxiliary1To16First, ScopeId::Auxiliary1To16Last>(p.aux1, id, value) ||
           StoreInRange<ScopeId::Auxiliary17To32First, ScopeId::Auxiliary17To32Last>(p.aux2, id, value) ||
           StoreInRange<ScopeId::InputStripFlagsFirst, ScopeId::InputStripFlagsLast>(p.inputStripFlags, id, value) ||
           StoreInRange<ScopeId::OutputFlagsFirst, ScopeId::OutputFlagsLast>(p.outputFlags, id, value) ||
           StoreInRange<ScopeId::OutputProcessingFlagsFirst, ScopeId::OutputProcessingFlagsLast>(
               p.outputProcessingFlags, id, value) ||
           StoreInRange<ScopeId::EffectsFlagsFirst, ScopeId::EffectsFlagsLast>(p.effectsFlags, id, value) ||
           StoreInRange<ScopeId::DynamicEqBandsFirst, ScopeId::DynamicEqBandsLast>(p.dynamicEqBands, id, value) ||
           StoreInRange<ScopeId::IsolationCopyFirst, ScopeId::IsolationCopyLast>(p.isolationCopy, id, value);
}

BlockFrame LayOutBlock(int block, int state)
{
    // An out-of-range block gets a value-initialised frame with no highlight.
    if (block < 1 || block > kBlocks) return BlockFrame{};
    const BlockShape& shape = kShapes[static_cast<std::size_t>(block - 1)];
    BlockFrame frame{shape.box, std::nullopt, shape.outline};
    // Example: block 7 in state 1 (StateNotZero) is highlighted, so its bottom drops from 48 to 43
    // and its highlight is {105, -2, 195, 46}. Block 1 in state 1 (StateIs2) is left unchanged.
    const bool highlighted = shape.rule == Highlight::StateIs2 ? state == 2 : state != 0;
    if (highlighted) {
        frame.box.bottom = shape.raisedBottom;
        frame.highlight = Box{frame.box.left - 3, frame.box.top - 3, frame.box.right + 3, frame.box.bottom + 3};
    }
    return frame;
}

bool HasDynamicEqBlock(const std::wstring& model)
{
    return IsConsoleModel(model, {ConsoleModel::Ky2k, ConsoleModel::Ky3k, ConsoleModel::Ky5k, ConsoleModel::Ky7k});
}

std::vector<ScopeIcon> BlockIcons(const ScopeParameters& p, int block)
{
    std::vector<ScopeIcon> icons;
    // Blocks 1-3 share inputFlags, and each place names its own index, so block 3 draws indices
    // 12, 13, 10 and 11 in that order.
    const int* input = p.inputFlags.data();
    switch (block) {
    case 1:
        AddFlagIcons(icons,
                     {{L"SnapshotScope Input IN12", 10, 8, 0}, {L"SnapshotScope Input GAIN", 40, 8, 1},
                      {L"SnapshotScope Input TRIM", 65, 8, 2}, {L"SnapshotScope Input FIL", 10, 20, 3},
                      {L"SnapshotScope Input FORMAT", 31, 20, 4}, {L"SnapshotScope Input 48V", 71, 20, 5},
                      {L"SnapshotScope Input PATCH", 10, 32, 6}, {L"SnapshotScope Input LABEL", 40, 32, 7},
                      {L"SnapshotScope Input DLY", 71, 32, 8}},
                     input);
        break;
    case 2: AddFlagIcons(icons, {{L"SnapshotScope Input EQ", 10, 55, 9}}, input); break;
    case 3:
        AddFlagIcons(icons,
                     {{L"SnapshotScope Input GATE", 10, 105, 12}, {L"SnapshotScope Input DEES", 37, 105, 13},
                      {L"SnapshotScope Input COMP", 64, 105, 10}, {L"SnapshotScope Input LIM", 67, 117, 11}},
                     input);
        break;
    case 4:
        // Sixteen markers 5 px apart at x 11..86, then the bus numbers 1 and 16 under them and a
        // base line.
        for (int i = 0; i < 16; ++i) icons.push_back(MarkIcon(L"SnapshotScope AUX", 11 + 5 * i, 155, p.aux1[i]));
        icons.push_back(ScopeIcon{L"BUS Font 1", 0, 11, 184});
        icons.push_back(ScopeIcon{L"BUS Font 16", 0, 79, 184});
        icons.push_back(ScopeIcon{L"BUS Base Line", 0, 9, 181});
        break;
    case 5: {
        // Small consoles show only buses 17-24, so the marker count, the closing bus number and
        // the base line all switch together.
        const bool small = IsSmallConsole(p.model);
        const int markers = small ? 8 : 16;
        for (int i = 0; i < markers; ++i) icons.push_back(MarkIcon(L"SnapshotScope AUX", 11 + 5 * i, 205, p.aux2[i]));
        icons.push_back(ScopeIcon{L"BUS Font 17", 0, 11, 234});
        if (small) {
            icons.push_back(ScopeIcon{L"BUS Font 24", 0, 43, 234});
            icons.push_back(ScopeIcon{L"BUS Base Line 8", 0, 9, 231});
        } else {
            icons.push_back(ScopeIcon{L"BUS Font 32", 0, 79, 234});
            icons.push_back(ScopeIcon{L"BUS Base Line", 0, 9, 231});
        }
        break;
    }
    case 6:
        AddFlagIcons(icons,
                     {{L"SnapshotScope Input PAN", 10, 255, 0}, {L"SnapshotScope Input MG", 49, 268, 1},
                      {L"SnapshotScope Input ON", 71, 268, 2}, {L"SnapshotScope Input INS", 10, 281, 3},
                      {L"SnapshotScope Input DIR", 29, 281, 4}, {L"SnapshotScope Input VCA", 49, 281, 5},
                      {L"SnapshotScope Input FDR", 71, 281, 6}},
                     p.inputStripFlags.data());
        break;
    case 7:
        AddFlagIcons(icons,
                     {{L"SnapshotScope Output PAN", 110, 8, 0}, {L"SnapshotScope Output DELAY", 151, 8, 1},
                      {L"SnapshotScope Output MG", 153, 20, 2}, {L"SnapshotScope Output PATCH", 128, 32, 3},
                      {L"SnapshotScope Output ON", 172, 20, 5}, {L"SnapshotScope Output INS", 110, 32, 6},
                      {L"SnapshotScope Output VCA", 153, 32, 7}, {L"SnapshotScope Output FADER", 172, 32, 8}},
                     p.outputFlags.data());
        break;
    case 8:
        AddFlagIcons(icons,
                     {{L"SnapshotScope Output EQ", 110, 55, 0}, {L"SnapshotScope Output GEQ", 110, 67, 1},
                      {L"SnapshotScope Output LOCUT", 151, 55, 4}},
                     p.outputProcessingFlags.data());
        break;
    case 9:
        AddFlagIcons(icons, {{L"SnapshotScope Output COMP", 110, 105, 3}, {L"SnapshotScope Output LIM", 139, 105, 2}},
                     p.outputProcessingFlags.data());
        // The gate icon reads flag 5 but appears only when flag 6 is non-zero; flag 6 itself has
        // no icon.
        if (p.outputProcessingFlags[6] != 0) {
            AddFlagIcons(icons, {{L"SnapshotScope Output GATE", 164, 105, 5}}, p.outputProcessingFlags.data());
        }
        break;
    case 10: {
        static constexpr const wchar_t* kEffects[] = {
            L"SnapshotScope FX1", L"SnapshotScope FX2", L"SnapshotScope FX3", L"SnapshotScope FX4",
            L"SnapshotScope FX5", L"SnapshotScope FX6", L"SnapshotScope FX7", L"SnapshotScope FX8"};
        const int effects = IsSmallConsole(p.model) ? 4 : 8;
        for (int i = 0; i < effects; ++i) {
            // Two rows of four: effect i sits at column i % 4 and row i / 4, so FX6 (i = 5) lands
            // at (131, 167).
            icons.push_back(FlagIcon(kEffects[i], 111 + 20 * (i % 4), 155 + 12 * (i / 4), p.effectsFlags[i]));
        }
        break;
    }
    case 11: {
        // Four columns of markers: 8 bands in two rows on Ky2k and Ky3k, 16 in four rows
        // otherwise; band 13 lands at (132, 235). Paint asks for this block only on models that
        // HasDynamicEqBlock accepts.
        const int bands = IsConsoleModel(p.model, {ConsoleModel::Ky2k, ConsoleModel::Ky3k}) ? 8 : 16;
        for (int i = 0; i < bands; ++i) {
            icons.push_back(MarkIcon(L"SnapshotScope DEQ", 113 + 19 * (i % 4), 205 + 10 * (i / 4), p.dynamicEqBands[i]));
        }
        break;
    }
    default: break;
    }
    return icons;
}

std::vector<const wchar_t*> BlockIconListNames()
{
    // Flag 6 is set so block 9 yields its conditional gate icon, and that list is fetched too.
    ScopeParameters all;
    all.outputProcessingFlags[6] = 1;
    std::vector<const wchar_t*> names;
    auto add = [&names](const wchar_t* name) {
        for (const wchar_t* known : names) {
            // Names are compared by content, since the same name can come from distinct literals;
            // the order in which names are first seen is kept.
            if (std::wstring(known) == name) return;
        }
        names.push_back(name);
    };
    // Two passes, one with the small model Ky1, so the list names used by only one console size
    // are all gathered.
    for (const wchar_t* model : {L"", L"Ky1"}) {
        all.model = model;
        for (int block = 1; block <= kBlocks; ++block) {
            for (const ScopeIcon& icon : BlockIcons(all, block)) add(icon.list);
        }
    }
    return names;
}

std::optional<int> IsolationCopyImage(int value)
{
    // Any non-zero value other than 1, negatives included, gives image 8.
    if (value == 0) return std::nullopt;
    return value == 1 ? 7 : 8;
}

Point IsolationCopyMarkerAt(int block)
{
    // Marker tops for the six rows; blocks 7-11 reuse the first five, so block 11's marker goes at
    // (109, 199).
    static constexpr std::array<int, 6> kTops{2, 49, 99, 149, 199, 249};
    // Out-of-range blocks get (0, 0).
    if (block < 1 || block > kBlocks) return Point{};
    if (block <= 6) return Point{9, kTops[static_cast<std::size_t>(block - 1)]};
    return Point{109, kTops[static_cast<std::size_t>(block - 7)]};
}

} // namespace qiro::snapshotscope
