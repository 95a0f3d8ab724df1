// The label editor of one desk, driven through its desk's attributes and the external keyboard's
// scan codes, over in-process model items.

#include "AttributePathResolver.h"
#include "CountingRegistry.h"
#include "DeskModel.h"
#include "Keyboard.h"

#include "qiro/Text.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using keyboard_test::attributeOf;
using keyboard_test::childValue;

// The key with TestKey index k has scan code 100 + k; for example, KeyB (1) is 101.
constexpr long firstCode = 100;

// Keys of the test layout: index and the values of levels 0, 1, 2.
enum TestKey : std::size_t { KeyA = 0, KeyB, KeyShift, KeyCaps, KeyBackspace, KeyTab, KeyEnter, KeyLeft, KeyRight, KeySpace };

// The paths with the placeholder left in, as the desk hands them to the editor. pathFor fills them
// in to make the registry keys.
const std::string longPath = "\\Status\\Items\\Mixer\\Channels\\%channel%\\Attributes\\Long Label";
const std::string shortPath = "\\Status\\Items\\Mixer\\Channels\\%channel%\\Attributes\\Short Label";
const std::string colourPath = "\\Status\\Items\\Mixer\\Channels\\%channel%\\Attributes\\Label Colour";

std::string pathFor(const std::string& pattern, const std::string& channel)
{
    std::string path = pattern;
    // The pattern must contain "%channel%" (9 characters). Otherwise find returns npos, and
    // replace throws std::out_of_range.
    path.replace(path.find("%channel%"), 9, channel);
    return path;
}

// The fixture wires one editor to a desk, its GUI item and two channels whose three labels the
// registry resolves by item name. "Channel 1" has the labels "Ch 1" and "1"; "Channel 2" has
// "Drums" and "D".
class Editor : public testing::Test {
protected:
    void SetUp() override
    {
        keyboard_test::buildDesk(desk_);
        keyboard_test::buildGuiItem(gui_);
        keyboard_test::buildChannel(channel1_, L"Ch 1", L"1");
        keyboard_test::buildChannel(channel2_, L"Drums", L"D");
        for (auto* channel : {&channel1_, &channel2_}) {
            // A key looks like "\Status\Items\Mixer\Channels\Channel 1\Attributes\Long Label".
            registry_.attributes[pathFor(longPath, channel->name())] = &attributeOf(*channel, "Long Label");
            registry_.attributes[pathFor(shortPath, channel->name())] = &attributeOf(*channel, "Short Label");
            registry_.attributes[pathFor(colourPath, channel->name())] = &attributeOf(*channel, "Label Colour");
        }
        resolver_.setPlugins(&registry_);

        // 60 keys with codes 100 to 159. The first ten keys then get the texts below, and the rest
        // keep "L<j>K<i>".
        keyboard::LayoutDescription layout = keyboard_test::layoutDescription(L"Test", firstCode);
        const std::vector<std::vector<std::wstring>> values = {
            {L"a", L"S", L"C"}, {L"b", L"B", L"B"}, {L"shift", L"shift", L"shift"}, {L"caps", L"caps", L"CAPS"},
            {L"backspace", L"backspace", L"backspace"}, {L"Tab", L"tab", L"tab"}, {L"enter", L"enter", L"enter"},
            {L"left", L"left", L"left"}, {L"right", L"right", L"right"}, {L" ", L" ", L" "}};
        for (std::size_t i = 0; i < values.size(); ++i) layout.keys[i].values = values[i];
        // Only the selected layouts are kept; any selection problems are not looked at here.
        layouts_ = keyboard::selectLayouts({layout}).layouts;
        makeEditor();
    }

    // A fresh editor with the test layout applied through its desk.
    void makeEditor()
    {
        // The old editor is destroyed before the new one is built, so only one editor listens to
        // the desk at a time.
        editor_.reset();
        editor_ = std::make_unique<keyboard::Keyboard>(&sink_, &desk_, &gui_, keyboard_test::deskKeys, 3, layouts_, resolver_);
        // The layout reaches the editor through its desk attribute, as start does it.
        // ScanCodesMatchOnlyAfterALayoutIsApplied shows that keys match nothing before a layout is
        // applied.
        desk("KeyboardLayout").setValue(std::wstring(L"Test"));
    }

    model::AttributeImpl& desk(const std::string& name) { return attributeOf(desk_, name); }
    model::AttributeImpl& guiLabel(const std::string& name) { return attributeOf(*gui_.child("Keyboard"), name); }
    model::AttributeImpl& label(model::ItemImpl& channel, const std::string& name) { return attributeOf(channel, name); }
    long cursor() { return desk("KeyboardCursorIndex").getValueAsLong(); }

    // Selects channel 1 and names its labels; the whole long label is not selected afterwards.
    void bind(bool withShort = true, model::ItemImpl* channel = nullptr)
    {
        // The strip and the short path are set before the long path. The tests show that setting
        // or clearing the long path is what binds or unbinds the editor.
        desk("SelectedVirtualStrip").setValue(qiro::ItemReference(channel != nullptr ? channel : &channel1_));
        desk("KeyboardInputShortLabel").setValue(withShort ? qiro::widen(shortPath) : std::wstring());
        // Without a short label, the long path is given already filled in ("Channel 1"), and the
        // short path is empty.
        desk("KeyboardInputLongLabel").setValue(qiro::widen(withShort ? longPath : pathFor(longPath, "Channel 1")));
        // buildDesk starts with the whole long label selected; bind switches that off.
        desk("KeyboardLeftStringSelected").setValue(0L);
    }

    // State 1 is a press and 0 a release; the backspace test also uses 2 for a held key.
    void press(TestKey key, long state = 1) { editor_->handleScanCode(firstCode + static_cast<long>(key), state); }
    void tap(TestKey key)
    {
        press(key, 1);
        press(key, 0);
    }
    void tapAll(std::initializer_list<TestKey> keys)
    {
        for (TestKey key : keys) tap(key);
    }

    model::ItemImpl desk_{"Controlbay 1"};
    model::ItemImpl gui_{"Controlbay 1"};
    model::ItemImpl channel1_{"Channel 1"};
    model::ItemImpl channel2_{"Channel 2"};
    keyboard_test::CountingRegistry registry_;
    keyboard::AttributePathResolver resolver_;
    keyboard_test::RecordingKeyboardSink sink_;
    keyboard::KeyboardLayouts layouts_;
    std::unique_ptr<keyboard::Keyboard> editor_;
};

TEST_F(Editor, BindsTheNamedLabelsAndReportsActivity)
{
    // Before any binding, the applied layout already fills the desk. KeyCollection<level> holds
    // each key's text at that level, and all 60 pressed-button flags are 0.
    EXPECT_EQ(desk("KeyCollection0").getValueAsStringVector().at(KeyA), L"a");
    EXPECT_EQ(desk("KeyCollection2").getValueAsStringVector().at(KeyA), L"C");
    EXPECT_EQ(desk("KeyboardCurrentlyPressedButtons").getValueAsLongVector(), std::vector<long>(60, 0));
    EXPECT_FALSE(editor_->bound());

    bind();
    EXPECT_TRUE(editor_->bound());
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"Ch 1");
    EXPECT_EQ(guiLabel("Short Label").getValueAsString(), L"1");
    // The cursor sits at the end of "Ch 1", which is 4.
    EXPECT_EQ(cursor(), 4);
    ASSERT_EQ(sink_.events.size(), 1u);
    EXPECT_TRUE(sink_.events.back().activated);

    // The target changed elsewhere: mirrored, cursor to the end.
    label(channel1_, "Long Label").setValue(std::wstring(L"Lead Vox"));
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"Lead Vox");
    // "Lead Vox" has 8 characters, so the cursor moves to 8.
    EXPECT_EQ(cursor(), 8);

    // Another channel: the first one's label no longer reaches the editor.
    bind(true, &channel2_);
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"Drums");
    label(channel1_, "Long Label").setValue(std::wstring(L"Gone"));
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"Drums");

    // Clearing the long path unbinds the editor, reports a deactivation and sets the whole-label
    // selection flag again. After that, channel 2's label changes no longer reach the GUI.
    desk("KeyboardInputLongLabel").setValue(std::wstring());
    EXPECT_FALSE(editor_->bound());
    EXPECT_FALSE(sink_.events.back().activated);
    EXPECT_EQ(desk("KeyboardLeftStringSelected").getValueAsLong(), 1);
    label(channel2_, "Long Label").setValue(std::wstring(L"Gone"));
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"Drums");
}

TEST_F(Editor, UnresolvedPathLeavesTheEditorUnbound)
{
    desk("SelectedVirtualStrip").setValue(qiro::ItemReference(&channel1_));
    desk("KeyboardInputShortLabel").setValue(qiro::widen(shortPath));
    desk("KeyboardInputLongLabel").setValue(std::wstring(L"\\Status\\Items\\Mixer\\Channels\\%channel%\\Attributes\\None"));
    // The "None" attribute is not in the registry, so the editor stays unbound. The only event is
    // a deactivation.
    EXPECT_FALSE(editor_->bound());
    ASSERT_EQ(sink_.events.size(), 1u);
    EXPECT_FALSE(sink_.events.back().activated);

    // An unset strip reference gives an empty channel name, not an exception.
    desk("SelectedVirtualStrip").setValue(qiro::ItemReference());
    desk("KeyboardInputLongLabel").setValue(qiro::widen(longPath));
    EXPECT_FALSE(editor_->bound());
    // The last path asked for is the short one with an empty channel name between "Channels\" and
    // "\Attributes".
    EXPECT_EQ(registry_.asked.back(), pathFor(shortPath, ""));
}

TEST_F(Editor, TypingOverTheSelectedLabelReplacesIt)
{
    bind();
    // With the whole label selected, the first typed character replaces it, and the selection flag
    // is reset.
    desk("KeyboardLeftStringSelected").setValue(1L);
    tap(KeyB);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"b");
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"b");
    EXPECT_EQ(cursor(), 1);
    EXPECT_EQ(desk("KeyboardLeftStringSelected").getValueAsLong(), 0);
    tapAll({KeySpace, KeyA});
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"b a");

    // In the middle, and with a cursor from the model beyond the text (clamped first).
    tapAll({KeyLeft, KeyLeft});
    tap(KeyB);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"bb a");
    // "b a" has the cursor at 3; two lefts bring it to 1. Inserting "b" there gives "bb a" and
    // moves the cursor to 2.
    EXPECT_EQ(cursor(), 2);
    desk("KeyboardCursorIndex").setValue(40L);
    tap(KeyB);
    // 40 is clamped to 4, the length of "bb a", so "b" is appended and the cursor becomes 5.
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"bb ab");
    EXPECT_EQ(cursor(), 5);
}

TEST_F(Editor, ShiftAndCapsChooseTheLevel)
{
    // typed is the whole label after the strokes, level is the editor's final level and published
    // is the sequence of KeyboardCurrentModifier writes. In the latched case, for example, a shift
    // press and release write 1 and 1, the first "a" types "S" and writes 0, and the second "a"
    // types "a".
    struct Case {
        const char* what;
        std::vector<std::pair<TestKey, long>> strokes; // key and state
        std::wstring typed;
        int level;
        // Every level written to KeyboardCurrentModifier: by shift and caps lock, and by a
        // typed character only when it ends a latched shift.
        std::vector<long> published;
    };
    const auto down = [](TestKey key) { return std::pair<TestKey, long>{key, 1}; };
    const auto up = [](TestKey key) { return std::pair<TestKey, long>{key, 0}; };
    const Case cases[] = {
        {"latched for one character", {down(KeyShift), up(KeyShift), down(KeyA), up(KeyA), down(KeyA)}, L"Sa", 0, {1, 1, 0}},
        {"held for two", {down(KeyShift), down(KeyA), down(KeyA), up(KeyShift), down(KeyA)}, L"SSa", 0, {1, 0}},
        {"pressed twice unlatches",
         {down(KeyShift), up(KeyShift), down(KeyShift), up(KeyShift), down(KeyA)},
         L"a",
         0,
         {1, 1, 0, 0}},
        {"caps", {down(KeyCaps), up(KeyCaps), down(KeyA)}, L"C", 2, {2}},
        {"latched over caps", {down(KeyCaps), down(KeyShift), up(KeyShift), down(KeyA), down(KeyA)}, L"SC", 2, {2, 1, 1, 2}},
        {"caps twice", {down(KeyCaps), up(KeyCaps), down(KeyCaps), up(KeyCaps), down(KeyA)}, L"a", 0, {2, 0}},
        // The keyboard's auto-repeat of a held modifier changes nothing.
        {"shift repeating while held",
         {down(KeyShift), down(KeyShift), down(KeyShift), down(KeyA), up(KeyShift), down(KeyA)},
         L"Sa",
         0,
         {1, 1, 1, 0}},
        {"caps repeating while held", {down(KeyCaps), down(KeyCaps), down(KeyCaps), up(KeyCaps), down(KeyA)}, L"C", 2, {2, 2, 2}},
        {"latched, not yet used", {down(KeyShift), up(KeyShift)}, L"", 1, {1, 1}},
        {"characters at level 0", {down(KeyA), up(KeyA), down(KeyB), down(KeyA)}, L"aba", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeEditor();
        desk("KeyboardCapsActive").setValue(0L); // the desk outlives the previous case's editor
        bind();
        desk("KeyboardLeftStringSelected").setValue(1L); // typing replaces the label
        // The label starts empty, so typed is exactly what the strokes produce.
        label(channel1_, "Long Label").setValue(std::wstring());
        // The recorder is attached after binding, so only the writes made by the strokes are
        // recorded.
        keyboard_test::LongRecorder published(desk("KeyboardCurrentModifier"));
        for (const auto& [key, state] : c.strokes) press(key, state);
        EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), c.typed);
        EXPECT_EQ(editor_->level(), c.level);
        EXPECT_EQ(published.values, c.published);
        // Caps lock shows on the desk exactly when the final level is 2.
        EXPECT_EQ(desk("KeyboardCapsActive").getValueAsLong(), c.level == 2 ? 1 : 0);
        const auto& pressed = desk("KeyboardCurrentlyPressedButtons").getValueAsLongVector();
        EXPECT_EQ(pressed.at(41), c.level == 1 ? 1 : 0);
        EXPECT_EQ(pressed.at(52), c.level == 1 ? 1 : 0);
    }
}

TEST_F(Editor, BackspaceDeletesClearsOrCopies)
{
    bind();
    // Backspace removes the character before the cursor: "Ch 1" with the cursor at 4 becomes "Ch "
    // with the cursor at 3.
    tap(KeyBackspace);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch ");
    EXPECT_EQ(cursor(), 3);
    desk("KeyboardCursorIndex").setValue(1L);
    // With the cursor at 1, the "C" goes, leaving "h " and the cursor at 0.
    tap(KeyBackspace);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"h ");
    EXPECT_EQ(cursor(), 0);
    tap(KeyBackspace); // at the start of the long label: nothing
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"h ");

    // With the whole label selected: cleared, selection gone.
    desk("KeyboardLeftStringSelected").setValue(1L);
    desk("KeyboardCursorIndex").setValue(2L);
    tap(KeyBackspace);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"");
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(desk("KeyboardLeftStringSelected").getValueAsLong(), 0);

    // Held on the on-screen key (state 2): clears the current text.
    label(channel1_, "Long Label").setValue(std::wstring(L"Kick In"));
    // KeyboardInd_5 is the on-screen key at index 4, which is KeyBackspace, since the indicators
    // count from 1.
    childValue(desk_, "KeyboardInd_5").setValue(2L);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"");
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(desk("KeyboardCurrentlyPressedButtons").getValueAsLongVector().at(KeyBackspace), 1);
    // Releasing the on-screen key clears its pressed-button flag again.
    childValue(desk_, "KeyboardInd_5").setValue(0L);
    EXPECT_EQ(desk("KeyboardCurrentlyPressedButtons").getValueAsLongVector().at(KeyBackspace), 0);
}

TEST_F(Editor, BackspaceAtTheStartOfTheShortLabelCopiesTheLongOne)
{
    bind();
    // Tab moves to the short label "1" with the cursor at its end, 1.
    tap(KeyTab);
    EXPECT_EQ(cursor(), 1);
    tap(KeyBackspace);
    EXPECT_EQ(label(channel1_, "Short Label").getValueAsString(), L"");
    EXPECT_EQ(cursor(), 0);
    // At the start of the empty short label, backspace copies the long label "Ch 1" and puts the
    // cursor at its end, 4.
    tap(KeyBackspace);
    EXPECT_EQ(label(channel1_, "Short Label").getValueAsString(), L"Ch 1");
    EXPECT_EQ(guiLabel("Short Label").getValueAsString(), L"Ch 1");
    EXPECT_EQ(cursor(), 4);

    // Without a selected strip there is nothing to copy from.
    tap(KeyBackspace);
    desk("KeyboardCursorIndex").setValue(0L);
    desk("SelectedVirtualStrip").setValue(qiro::ItemReference());
    // With the cursor at 0 and no strip selected, backspace leaves "Ch " as it is.
    tap(KeyBackspace);
    EXPECT_EQ(label(channel1_, "Short Label").getValueAsString(), L"Ch ");
}

TEST_F(Editor, TabSwitchesBetweenTwoTargetsOnly)
{
    bind(false);
    // With no short label path, tab stays on the long label, and the GUI's short label mirrors the
    // long one.
    tap(KeyTab);
    EXPECT_EQ(desk("KeyboardTabActive").getValueAsLong(), 0);
    tap(KeyA);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch 1a");
    EXPECT_EQ(guiLabel("Short Label").getValueAsString(), L"Ch 1a");

    bind(true);
    // The key's text is "Tab" at level 0, yet it still works as tab.
    tap(KeyTab); // "Tab" in the layout: words are compared lower-cased
    EXPECT_EQ(desk("KeyboardTabActive").getValueAsLong(), 1);
    EXPECT_EQ(desk("KeyboardRightStringSelected").getValueAsLong(), 1);
    EXPECT_EQ(desk("KeyboardLeftStringSelected").getValueAsLong(), 0);
    EXPECT_EQ(cursor(), 1);
    // With the selection cleared, "b" is appended to "1" instead of replacing it.
    desk("KeyboardRightStringSelected").setValue(0L);
    tap(KeyB);
    EXPECT_EQ(label(channel1_, "Short Label").getValueAsString(), L"1b");
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch 1a");

    // Touching the long label goes back to it, like tab.
    childValue(desk_, "LongLabelTouch").setValue(1L);
    // The cursor goes to the end of "Ch 1a", which is 5, and the whole long label is selected.
    EXPECT_EQ(desk("KeyboardTabActive").getValueAsLong(), 0);
    EXPECT_EQ(desk("KeyboardLeftStringSelected").getValueAsLong(), 1);
    EXPECT_EQ(cursor(), 5);
    childValue(desk_, "ShortLabelTouch").setValue(1L);
    EXPECT_EQ(desk("KeyboardTabActive").getValueAsLong(), 1);
    tap(KeyTab);
    EXPECT_EQ(desk("KeyboardTabActive").getValueAsLong(), 0);
}

TEST_F(Editor, ManualModeWritesTheTargetsOnlyOnEnter)
{
    // In manual mode, typing changes only the GUI labels until Enter.
    guiLabel("Keyboard Update Mode").setValue(std::wstring(L"Manual"));
    bind();
    keyboard_test::LongRecorder exit(childValue(desk_, "Exit"));
    tapAll({KeyA, KeyTab, KeyB});
    EXPECT_EQ(guiLabel("Long Label").getValueAsString(), L"Ch 1a");
    EXPECT_EQ(guiLabel("Short Label").getValueAsString(), L"b");
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch 1");
    EXPECT_EQ(label(channel1_, "Short Label").getValueAsString(), L"1");
    EXPECT_TRUE(exit.values.empty());

    // Only a press is sent, yet every pressed-button flag is 0 afterwards, and Exit is set to 1
    // and then back to 0.
    press(KeyEnter);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch 1a");
    EXPECT_EQ(label(channel1_, "Short Label").getValueAsString(), L"b");
    EXPECT_EQ(exit.values, (std::vector<long>{1, 0}));
    EXPECT_EQ(desk("KeyboardCurrentlyPressedButtons").getValueAsLongVector(), std::vector<long>(60, 0));
}

TEST_F(Editor, ColourButtonsWriteTheResolvedColourTarget)
{
    bind();
    // No colour path is set yet, so the button changes nothing.
    childValue(desk_, "LongLabelBackgroundColour3").setValue(1L); // no colour path yet
    EXPECT_EQ(label(channel1_, "Label Colour").getValueAsString(), L"0");

    desk("KeyboardInputLongLabelBackgroundColour").setValue(qiro::widen(colourPath));
    // A pressed colour button (1) writes its number as text; a released one (0) writes nothing.
    childValue(desk_, "LongLabelBackgroundColour3").setValue(1L);
    EXPECT_EQ(label(channel1_, "Label Colour").getValueAsString(), L"3");
    childValue(desk_, "LongLabelBackgroundColour5").setValue(0L);
    EXPECT_EQ(label(channel1_, "Label Colour").getValueAsString(), L"3");

    desk("KeyboardInputLongLabelBackgroundColour").setValue(std::wstring());
    // Once the colour path is cleared, the buttons write nothing again.
    childValue(desk_, "LongLabelBackgroundColour1").setValue(1L);
    EXPECT_EQ(label(channel1_, "Label Colour").getValueAsString(), L"3");
}

TEST_F(Editor, ScanCodesMatchOnlyAfterALayoutIsApplied)
{
    editor_.reset();
    // This editor is made without setting the desk's layout, so its scan codes match no key.
    editor_ = std::make_unique<keyboard::Keyboard>(&sink_, &desk_, &gui_, keyboard_test::deskKeys, 3, layouts_, resolver_);
    bind();
    tap(KeyA);
    // An unknown layout name is ignored, so A still types nothing.
    editor_->applyLayout(L"Unknown"); // not loaded: changes nothing
    tap(KeyA);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch 1");
    editor_->applyLayout(L"Test");
    tap(KeyA);
    EXPECT_EQ(label(channel1_, "Long Label").getValueAsString(), L"Ch 1a");
}

TEST_F(Editor, DestroyedEditorLeavesNoSink)
{
    bind();
    // After the editor is destroyed, changes to the label, an indicator and a path attribute reach
    // nothing, and no sink is left on them.
    editor_.reset();
    label(channel1_, "Long Label").setValue(std::wstring(L"After"));
    childValue(desk_, "KeyboardInd_1").setValue(1L);
    desk("KeyboardInputLongLabel").setValue(std::wstring());
    EXPECT_EQ(label(channel1_, "Long Label").sinkCount(), 0u);
    EXPECT_EQ(desk("KeyboardInputLongLabel").sinkCount(), 0u);
}

} // namespace
