// The command bar's pure parts: the tool bar layout resource, the images cut from its strip
// and the table of command states that reaches the menus when the thread is idle.

#include "CommandStates.h"
#include "MenuBarKeys.h"
#include "ToolbarImages.h"
#include "ToolbarResource.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace host {
namespace {

// Encodes each value as a 16-bit word, low byte then high byte, which is the order
// parseToolbarResource reads; bits above 0xFFFF are lost in the cast.
std::vector<std::uint8_t> words(std::initializer_list<unsigned> values)
{
    std::vector<std::uint8_t> bytes;
    for (const unsigned value : values) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return bytes;
}

TEST(ToolbarResource, ParsesOnlyCompleteVersionOneLayouts)
{
    // Version 1, images 16 by 15, and four entries, the second of which is a separator.
    const std::vector<std::uint8_t> good = words({1, 16, 15, 4, 32778, 0, 32779, 57664});
    std::vector<std::uint8_t> oddByte = good;
    oddByte.push_back(0x7F); // a trailing byte is padding, not an entry
    // "count past the end" claims 5 entries, which need 9 words where only 8 exist. Cutting one
    // byte off the good data leaves 7 whole words, one short. "no entries" needs only the 8-byte
    // header, which is exactly present.
    const struct {
        const char* what;
        std::vector<std::uint8_t> data;
        bool parses;
    } cases[] = {
        {"good", good, true},
        {"trailing byte", oddByte, true},
        {"empty", {}, false},
        {"header cut short", words({1, 16, 15}), false},
        {"count past the end", words({1, 16, 15, 5, 32778, 0, 32779, 57664}), false},
        {"last id cut in half", std::vector<std::uint8_t>(good.begin(), good.end() - 1), false},
        {"zero width", words({1, 0, 15, 1, 32778}), false},
        {"zero height", words({1, 16, 0, 1, 32778}), false},
        {"version 2", words({2, 16, 15, 1, 32778}), false},
        {"no entries", words({1, 16, 16, 0}), true},
    };
    for (const auto& c : cases) {
        const auto layout = parseToolbarResource(c.data.data(), c.data.size());
        EXPECT_EQ(layout.has_value(), c.parses) << c.what;
    }
    // A null pointer is rejected even when the size given is long enough for the header.
    EXPECT_FALSE(parseToolbarResource(nullptr, 8));

    const auto layout = parseToolbarResource(good.data(), good.size());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->imageWidth, 16);
    EXPECT_EQ(layout->imageHeight, 15);
    EXPECT_EQ(layout->commands, (std::vector<std::uint16_t>{32778, 0, 32779, 57664}));
}

TEST(ToolbarResource, ImagesFollowTheCommandsSkippingSeparators)
{
    ToolbarLayout layout;
    // The two separators shift later commands: 32785 is the fourth entry but image 2.
    layout.commands = {32778, 0, 32779, 32785, 0, 57664};
    const struct {
        unsigned command;
        int image;
    } cases[] = {{32778, 0}, {32779, 1}, {32785, 2}, {57664, 3}, {59392, -1}, {0, -1}};
    // 59392 does not appear in the list and 0 is the separator mark, so both give -1.
    for (const auto& c : cases) EXPECT_EQ(layout.imageIndex(c.command), c.image) << c.command;
}

TEST(ToolbarImages, CutsOneImageAndClearsTheKeyColour)
{
    // Two 2x2 images side by side: the key colour and three colours in each.
    const std::uint32_t key = toolbarKeyColour;
    // Rows of four pixels: image 0 is columns 0 and 1, and image 1 is columns 2 and 3.
    const std::vector<std::uint32_t> strip = {key,      0x112233, 0x00AA00, key,
                                              0x445566, 0x778899, 0x0000BB, 0xCC0000};
    // The key pixel becomes 0, and each other pixel gains an 0xFF top byte.
    EXPECT_EQ(cutToolbarImage(strip, 4, 2, 0, 2),
              (std::vector<std::uint32_t>{0, 0xFF112233, 0xFF445566, 0xFF778899}));
    EXPECT_EQ(cutToolbarImage(strip, 4, 2, 1, 2),
              (std::vector<std::uint32_t>{0xFF00AA00, 0, 0xFF0000BB, 0xFFCC0000}));

    // Index 2 at width 2 needs columns 4 and 5 of a strip 4 wide. A claimed strip width of 6 needs
    // 12 pixels, more than the 8 given.
    const struct {
        const char* what;
        int stripWidth;
        int index;
        int imageWidth;
    } outside[] = {{"past the strip", 4, 2, 2},
                   {"negative index", 4, -1, 2},
                   {"zero width", 4, 0, 0},
                   {"strip shorter than its size", 6, 0, 2}};
    for (const auto& c : outside) EXPECT_TRUE(cutToolbarImage(strip, c.stripWidth, 2, c.index, c.imageWidth).empty()) << c.what;
}

TEST(CommandStates, HandsOutOnlyWhatChangedSinceLastApplied)
{
    using State = CommandStates::State;
    using Changes = std::vector<std::pair<unsigned, State>>;
    CommandStates states;
    // An id never set reads as enabled and unchecked, and a new table has no changes to hand out.
    EXPECT_EQ(states.state(59392), (State{true, false}));
    EXPECT_TRUE(states.takeChanges().empty());

    states.setChecked(59393, true);
    states.setChecked(59392, true);
    // The changes come out ordered by id, not in the order the calls were made.
    EXPECT_EQ(states.takeChanges(), (Changes{{59392, State{true, true}}, {59393, State{true, true}}}));
    EXPECT_TRUE(states.takeChanges().empty());

    states.setChecked(59392, true); // unchanged
    states.setChecked(59393, false);
    // Setting a value back to what was last taken cancels the pending change.
    states.setChecked(59393, true); // back to what the menu shows
    EXPECT_TRUE(states.takeChanges().empty());

    states.setChecked(59392, false);
    states.setEnabled(32778, false);
    // Only the two ids that differ from the last taken state are reported; 59393 keeps its checked
    // state.
    EXPECT_EQ(states.takeChanges(), (Changes{{32778, State{false, false}}, {59392, State{true, false}}}));
    EXPECT_EQ(states.state(32778), (State{false, false}));
    EXPECT_EQ(states.state(59393), (State{true, true}));
}

TEST(MenuBarKeys, MnemonicsAndNeighbours)
{
    const struct {
        const wchar_t* text;
        wchar_t mnemonic;
    } mnemonics[] = {{L"&Application", L'A'}, {L"E&xit", L'X'},     {L"Save && &quit", L'Q'},
                     {L"No mnemonic", 0},     {L"Trailing &", 0},   {L"&&Only escaped", 0}};
    // A doubled ampersand is a literal one, and an ampersand at the end of the text names nothing.
    for (const auto& c : mnemonics) EXPECT_EQ(menuMnemonic(c.text), c.mnemonic) << c.text;

    const std::vector<std::wstring> bar = {L"&Application", L"&Plugin", L"&View", L"&Help"};
    const struct {
        wchar_t key;
        int button;
    } keys[] = {{L'a', 0}, {L'P', 1}, {L'v', 2}, {L'H', 3}, {L'x', -1}, {0, -1}};
    // Keys match regardless of case; a key that is on no button, or zero, gives -1.
    for (const auto& c : keys) EXPECT_EQ(buttonForMnemonic(bar, c.key), c.button) << static_cast<int>(c.key);

    const struct {
        int current, count, step, expected;
    } moves[] = {{0, 4, 1, 1}, {3, 4, 1, 0}, {0, 4, -1, 3}, {2, 4, -1, 1}, {0, 1, 1, 0}, {0, 0, 1, -1}};
    // Stepping wraps around at both ends, a single button stays where it is, and an empty bar
    // gives -1.
    for (const auto& c : moves) EXPECT_EQ(neighbourButton(c.current, c.count, c.step), c.expected) << c.current << c.step;
}

} // namespace
} // namespace host
