/*
 * Keys reach the editor in two ways: scan codes from the external keyboard come through
 * handleScanCode, and on-screen key indicators come through attributeChanged. Both end in
 * handleKey with the key's text at the current modifier level. A one-character text is typed at
 * the cursor, and a longer one is a function word such as shift, backspace, tab or enter. Edits go
 * through write, which keeps longText_, shortText_ and the GUI labels in step and writes the
 * target only in Automatic update mode, while enter writes both targets in any mode. Keys are
 * handled only once bindTargets has bound both targets, and the cursor lives in a desk attribute
 * rather than a field.
 */
#include "Keyboard.h"

#include "AttributePathResolver.h"
#include "KeyboardEventSink.h"
#include "ModelLookup.h"

#include "qiro/PluginLibrary.h"
#include "qiro/Text.h"

#include <cwctype>

namespace keyboard {

namespace {

// The left and right shift keys of the on-screen keyboard, lit while shift is latched or held.
constexpr std::size_t leftShiftKey = 41;
constexpr std::size_t rightShiftKey = 52;

// Lower-cases each character on its own with std::towlower, so a layout's "Shift" or "ENTER"
// matches handleFunction's lower-case words.
std::wstring lowerCase(const std::wstring& text)
{
    std::wstring lower = text;
    for (wchar_t& character : lower) character = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(character)));
    return lower;
}

} // namespace

Keyboard::Keyboard(KeyboardEventSink* eventSink, qiro::Item* desk, qiro::Item* guiItem, std::size_t keyCount,
                   std::size_t levelCount, const KeyboardLayouts& layouts, AttributePathResolver& resolver)
    : eventSink_(eventSink),
      resolver_(resolver),
      layouts_(layouts),
      exit_(requireChildValue(desk, "Exit")),
      capsActive_(requireAttribute(desk, "KeyboardCapsActive")),
      tabActiveAttribute_(requireAttribute(desk, "KeyboardTabActive")),
      currentModifier_(requireAttribute(desk, "KeyboardCurrentModifier")),
      guiLongLabel_(requireAttribute(requireChild(guiItem, "Keyboard"), "Long Label")),
      guiShortLabel_(requireAttribute(requireChild(guiItem, "Keyboard"), "Short Label")),
      inputLongLabel_(requireAttribute(desk, "KeyboardInputLongLabel")),
      inputShortLabel_(requireAttribute(desk, "KeyboardInputShortLabel")),
      inputColour_(requireAttribute(desk, "KeyboardInputLongLabelBackgroundColour")),
      selectedVirtualStrip_(requireAttribute(desk, "SelectedVirtualStrip")),
      selectedStripIndex_(requireAttribute(desk, "SelectedStripIndex")),
      cursorIndex_(requireAttribute(desk, "KeyboardCursorIndex")),
      pressedButtons_(requireAttribute(desk, "KeyboardCurrentlyPressedButtons")),
      updateMode_(requireAttribute(requireChild(guiItem, "Keyboard"), "Keyboard Update Mode")),
      longLabelTouch_(requireChildValue(desk, "LongLabelTouch")),
      shortLabelTouch_(requireChildValue(desk, "ShortLabelTouch")),
      leftSelected_(requireAttribute(desk, "KeyboardLeftStringSelected")),
      rightSelected_(requireAttribute(desk, "KeyboardRightStringSelected")),
      keyboardLayout_(requireAttribute(desk, "KeyboardLayout")),
      desk_(desk)
{
    // Indicators are numbered from 1, so KeyboardInd_1 belongs to keys_[0]. Each key starts with
    // scan code 0 and levelCount empty texts until applyLayout fills them.
    for (std::size_t n = 1; n <= keyCount; ++n) {
        keys_.push_back({requireChildValue(desk, "KeyboardInd_" + std::to_string(n)), 0,
                         std::vector<std::wstring>(levelCount)});
    }
    // Six colour buttons, LongLabelBackgroundColour0 to LongLabelBackgroundColour5, matching the
    // array's size; button i later writes the text of i to the colour target.
    for (std::size_t i = 0; i < colourButtons_.size(); ++i) {
        colourButtons_[i] = requireChildValue(desk, "LongLabelBackgroundColour" + std::to_string(i));
    }

    // Every look-up succeeded: from here on nothing throws before the sinks are in place.
    pressedButtons_->setValue(std::vector<long>(keys_.size(), 0));
    // The targets are not listened to here: bindTargets registers on them when it resolves them,
    // and they are kept out of listened_.
    for (qiro::Attribute* attribute : {longLabelTouch_, shortLabelTouch_, inputLongLabel_, inputColour_, keyboardLayout_}) {
        listen(attribute);
    }
    for (const KeyRecord& key : keys_) listen(key.indicator);
    for (qiro::Attribute* button : colourButtons_) listen(button);
}

Keyboard::~Keyboard()
{
    // Target registrations are removed separately from listened_. A shared long and short target
    // was registered once, so it is removed once.
    for (qiro::Attribute* attribute : listened_) attribute->removeEventSink(this);
    if (longTarget_ != nullptr) longTarget_->removeEventSink(this);
    if (shortTarget_ != nullptr && shortTarget_ != longTarget_) shortTarget_->removeEventSink(this);
}

// Records the attribute and registers it, so the destructor removes exactly the registrations made
// here.
void Keyboard::listen(qiro::Attribute* attribute)
{
    listened_.push_back(attribute);
    attribute->addEventSink(this);
}

// Every key whose scan code equals code is handled, so two keys sharing one code both act; state
// is passed on unchanged.
void Keyboard::handleScanCode(long code, long state)
{
    // Before a layout is applied every key's scan code is 0, which names no key.
    if (!layoutApplied_) return;
    // bound() is tested before each key, so once handling one key leaves the editor unbound the
    // remaining keys are skipped.
    for (std::size_t i = 0; i < keys_.size() && bound(); ++i) {
        if (keys_[i].scanCode != code) continue;
        handleKey(valueAt(i), state, i);
    }
}

void Keyboard::applyLayout(const std::wstring& name)
{
    // An unknown name leaves the keys, and layoutApplied_, as they were.
    const auto found = layouts_.find(name);
    if (found == layouts_.end()) return;
    const KeyboardLayoutRecord& layout = found->second;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // Keys beyond the layout get scan code 0 and empty texts, and layout levels beyond the
        // editor's levelCount are ignored; e.g. a 50-key layout on a 60-key editor leaves keys 50
        // to 59 silent.
        keys_[i].scanCode = i < layout.scanCodes.size() ? layout.scanCodes[i] : 0;
        for (std::size_t level = 0; level < keys_[i].values.size(); ++level) {
            const bool present = level < layout.levels.size() && i < layout.levels[level].size();
            keys_[i].values[level] = present ? layout.levels[level][i] : std::wstring();
        }
    }
    layoutApplied_ = true;
    for (std::size_t level = 0; level < layout.levels.size(); ++level) {
        // Each level's texts go to the desk's KeyCollectionN attribute when the desk has one; a
        // missing one is skipped rather than treated as an error.
        if (qiro::Attribute* collection = attributeOf(desk_, "KeyCollection" + std::to_string(level))) {
            collection->setValue(layout.levels[level]);
        }
    }
}

// An empty text lights no indicator and reaches handleFunction as an empty word, which matches
// nothing. Characters are typed only on state 1, so a release types nothing.
void Keyboard::handleKey(const std::wstring& value, long state, std::size_t keyIndex)
{
    if (!value.empty()) setPressed(keyIndex, state > 0 ? 1 : 0);
    if (value.size() == 1) {
        if (state == 1) typeCharacter(value.front());
    } else {
        handleFunction(lowerCase(value), state);
    }
    // The shift indicators are recomputed after every key, so they follow the level whether a
    // shift key, caps or a typed character changed it.
    const long shiftLit = modifiers_.level == LevelShift ? 1 : 0;
    setPressed(leftShiftKey, shiftLit);
    setPressed(rightShiftKey, shiftLit);
}

void Keyboard::typeCharacter(wchar_t character)
{
    // A whole-string selection on either side makes the typed character replace the text: the flag
    // is cleared, and the text and cursor restart from empty.
    std::wstring text = currentText();
    for (qiro::Attribute* selected : {leftSelected_, rightSelected_}) {
        if (selected->getValueAsLong() != 1) continue;
        selected->setValue(0L);
        setCursor(0);
        text.clear();
    }
    // E.g. cursor 5 in "ab" is clamped to 2 and written back, so typing "c" gives "abc" with the
    // cursor then moved to 3.
    const long position = clampCursor(cursor(), text.size());
    if (position != cursor()) setCursor(position);
    text.insert(static_cast<std::size_t>(position), 1, character);
    // The write must come before moveRight, because moveRight bounds the cursor by currentText(),
    // which this write has just lengthened.
    write(currentTarget(), text, 1);
    moveRight(1);
    // The level is republished only when modifiers_ reports a change caused by the typed
    // character.
    if (modifiers_.characterTyped()) publishLevel();
}

// State 1 is taken as a press and 0 as a release. Backspace also acts on state 2, by clearing the
// whole current text.
void Keyboard::handleFunction(const std::wstring& word, long state)
{
    const bool pressed = state == 1;
    // Shift publishes the level for every state, not only for press and release.
    if (word == L"shift") {
        if (pressed) {
            modifiers_.pressShift();
        } else if (state == 0) {
            modifiers_.releaseShift();
        }
        publishLevel();
    } else if (word == L"caps") {
        // Caps handles its release before the press check and then returns. On a press, the caps
        // flag attribute is set from whether the resulting level is the caps level.
        if (state == 0) modifiers_.releaseCaps();
        if (!pressed) return;
        modifiers_.pressCaps();
        publishLevel();
        capsActive_->setValue(modifiers_.level == LevelCaps ? 1L : 0L);
    } else if (word == L"backspace") {
        if (pressed) {
            // Without a whole-string selection backspace deletes the character before the cursor;
            // with one it empties the current text and drops both selections.
            if (leftSelected_->getValueAsLong() != 1 && rightSelected_->getValueAsLong() != 1) {
                deleteBeforeCursor();
            } else {
                clearCurrentText();
                leftSelected_->setValue(0L);
                rightSelected_->setValue(0L);
            }
        } else if (state == 2) {
            clearCurrentText();
        }
    } else if (word == L"tab") {
        if (!pressed) return;
        // Tab switches between the two texts, but moves to the short text only when there is a
        // separate short target, so with a single target it does nothing on the long side.
        if (tabActive_) {
            selectLong();
        } else if (shortTarget_ != longTarget_) {
            selectShort();
        }
    } else if (word == L"left" || word == L"right") {
        if (!pressed) return;
        // Arrow keys drop any whole-string selection before moving the cursor one place.
        leftSelected_->setValue(0L);
        rightSelected_->setValue(0L);
        if (word == L"left") {
            moveLeft(1);
        } else {
            moveRight(1);
        }
    } else if (word == L"enter") {
        if (!pressed) return;
        // All on-screen key indicators are reset to 0, keeping the vector's length.
        pressedButtons_->setValue(std::vector<long>(pressedButtons_->getValueAsLongVector().size(), 0));
        // Written whatever the update mode: this is where a manual edit reaches its targets.
        const std::wstring longText = longText_;
        const std::wstring shortText = shortText_;
        qiro::Attribute* shortTarget = shortTarget_;
        const bool separateShort = shortTarget_ != longTarget_;
        longTarget_->setValue(longText);
        if (separateShort && shortTarget != nullptr) shortTarget->setValue(shortText);
        // Exit is pulsed 1 then 0, so each enter gives the desk a fresh change to 1.
        exit_->setValue(1L);
        exit_->setValue(0L);
    }
}

// flag is 1 for edits made here and 0 when a target's own value is being mirrored, and it reaches
// the target only in Automatic mode. In every mode the matching text and GUI label are updated,
// and with a single target both texts and both labels take the value.
void Keyboard::write(qiro::Attribute* target, const std::wstring& text, std::int32_t flag)
{
    if (target == nullptr) return;
    // A copy: `text` may be a value the writes below replace.
    const std::wstring value = text;
    if (updateMode_->getValueAsString() == L"Automatic") {
        qiro::UpdateInfo info;
        info.flag = flag;
        info.reserved2 = 0;
        target->setValue(value, info);
    }
    if (target == longTarget_) {
        longText_ = value;
        const bool single = shortTarget_ == longTarget_;
        if (single) shortText_ = value;
        guiLongLabel_->setValue(longText_);
        if (single) guiShortLabel_->setValue(shortText_);
    } else if (target == shortTarget_) {
        shortText_ = value;
        guiShortLabel_->setValue(shortText_);
    }
}

void Keyboard::deleteBeforeCursor()
{
    // before is taken ahead of the move so that the start-of-short case tests the original,
    // clamped position.
    const bool onShort = tabActive_;
    qiro::Attribute* target = onShort ? shortTarget_ : longTarget_;
    const long before = clampedCursor();
    // The cursor moves left first and the character at its new position is erased; e.g. "abc" with
    // the cursor at 2 becomes "ac" with the cursor at 1.
    if (moveLeft(1)) {
        std::wstring text = onShort ? shortText_ : longText_;
        const std::size_t position = static_cast<std::size_t>(cursor());
        if (position < text.size()) text.erase(position, 1);
        write(target, text, 1);
    } else if (onShort && before == 0 && selectedVirtualStrip_->getValueAsItemReference().item != nullptr) {
        // At the start of the short label: it takes the long one as its starting point.
        const std::wstring copy = longText_;
        write(shortTarget_, copy, 1);
        // moveRight measures the short text, which now holds the copied long text, so the cursor
        // lands at its end.
        moveRight(static_cast<long>(copy.size()));
    }
}

void Keyboard::clearCurrentText()
{
    // The length is taken before the clear and the cursor is moved left by it, e.g. from 4 to 0
    // for a four-character text, because after the write the text is already empty.
    const long previousLength = static_cast<long>(currentText().size());
    write(currentTarget(), std::wstring(), 1);
    moveLeft(previousLength);
}

// tabActive_ changes before moveCursorToEnd so the cursor is measured against the text just
// selected. The left flag marks the long text as wholly selected, so the next typed character
// replaces it.
void Keyboard::selectLong()
{
    tabActive_ = false;
    tabActiveAttribute_->setValue(0L);
    rightSelected_->setValue(0L);
    leftSelected_->setValue(1L);
    moveCursorToEnd(false);
}

// Mirrors selectLong for the short text, which the right flag marks as wholly selected.
void Keyboard::selectShort()
{
    tabActive_ = true;
    tabActiveAttribute_->setValue(1L);
    rightSelected_->setValue(1L);
    leftSelected_->setValue(0L);
    moveCursorToEnd(false);
}

std::string Keyboard::channelName() const
{
    // An unset reference gives no channel name rather than an exception.
    const qiro::Item* channel = selectedVirtualStrip_->getValueAsItemReference().item;
    return channel != nullptr ? channel->getName() : std::string();
}

// channelName() and this decimal strip index give the resolver the selected strip's context in
// resolveTarget; the remaining three arguments are always empty.
std::string Keyboard::stripText() const { return std::to_string(selectedStripIndex_->getValueAsLong()); }

qiro::Attribute* Keyboard::resolveTarget(const std::wstring& path)
{
    return resolver_.resolve(qiro::narrow(path), channelName(), stripText(), "", "", "");
}

// An empty long path unbinds the editor and returns it to the long side with the left flag set.
// Otherwise the old registrations go first. If there is a short path, both paths are resolved with
// strip context; if not, the long path is resolved strip-only and serves as both targets. A failed
// resolution leaves the editor unbound, and either way the sink hears the outcome.
void Keyboard::bindTargets()
{
    const std::wstring longPath = inputLongLabel_->getValueAsString();
    if (longPath.empty()) {
        leftSelected_->setValue(1L);
        rightSelected_->setValue(0L);
        tabActive_ = false;
        tabActiveAttribute_->setValue(0L);
        unbindTargets();
    } else {
        if (bound()) unbindTargets();
        const std::wstring shortPath = inputShortLabel_->getValueAsString();
        qiro::Attribute* longTarget = nullptr;
        qiro::Attribute* shortTarget = nullptr;
        if (!shortPath.empty()) {
            longTarget = resolveTarget(longPath);
            shortTarget = resolveTarget(shortPath);
        } else {
            longTarget = resolver_.resolveStripOnly(qiro::narrow(longPath), "");
            shortTarget = longTarget;
        }
        if (longTarget != nullptr && shortTarget != nullptr) {
            // The fields are set before the writes because write compares against longTarget_ and
            // shortTarget_ to decide which text and label to update; flag 0 marks these as
            // mirrored values.
            longTarget_ = longTarget;
            shortTarget_ = shortTarget;
            longTarget_->addEventSink(this);
            write(longTarget_, longTarget_->getValueAsString(), 0);
            if (shortTarget_ != longTarget_) {
                shortTarget_->addEventSink(this);
                write(shortTarget_, shortTarget_->getValueAsString(), 0);
            }
            moveCursorToEnd(false);
        }
    }
    if (bound()) {
        eventSink_->keyboardActivated(this);
    } else {
        eventSink_->keyboardDeactivated(this);
    }
}

// Unregisters before clearing the fields, removing a shared target once, and returns the cursor to
// 0.
void Keyboard::unbindTargets()
{
    setCursor(0);
    if (longTarget_ != nullptr) longTarget_->removeEventSink(this);
    if (shortTarget_ != nullptr && shortTarget_ != longTarget_) shortTarget_->removeEventSink(this);
    longTarget_ = nullptr;
    shortTarget_ = nullptr;
}

void Keyboard::publishLevel() { currentModifier_->setValue(static_cast<long>(modifiers_.level)); }

void Keyboard::setPressed(std::size_t keyIndex, long value)
{
    // Only keys the layout has: a smaller layout has no shift keys at 41 and 52.
    if (keyIndex < keys_.size()) pressedButtons_->setValueAt(static_cast<unsigned>(keyIndex), value);
}

// A level beyond the key's texts gives an empty text, which handleKey treats as doing nothing.
std::wstring Keyboard::valueAt(std::size_t keyIndex) const
{
    const auto& values = keys_[keyIndex].values;
    const auto level = static_cast<std::size_t>(modifiers_.level);
    return level < values.size() ? values[level] : std::wstring();
}

long Keyboard::cursor() const { return cursorIndex_->getValueAsLong(); }

void Keyboard::setCursor(long cursor) { cursorIndex_->setValue(cursor); }

long Keyboard::clampedCursor()
{
    const long current = cursor();
    const long clamped = clampCursor(current, currentText().size());
    if (clamped != current) setCursor(clamped);
    return clamped;
}

// The cursor attribute is written only when the helper reports a move. The result tells
// deleteBeforeCursor whether there was a character to delete.
bool Keyboard::moveLeft(long n)
{
    const CursorMove move = keyboard::moveLeft(cursor(), n);
    if (move.moved) setCursor(move.cursor);
    return move.moved;
}

// The move is bounded by the current text's length.
bool Keyboard::moveRight(long n)
{
    const CursorMove move = keyboard::moveRight(cursor(), n, static_cast<long>(currentText().size()));
    if (move.moved) setCursor(move.cursor);
    return move.moved;
}

// With onlyIfBeyond false, cursorToEnd always decides the new cursor. With true it is consulted
// only when the cursor lies past the end, e.g. 8 in a five-character text, and a cursor inside the
// text is kept.
void Keyboard::moveCursorToEnd(bool onlyIfBeyond)
{
    const long current = cursor();
    const long length = static_cast<long>(currentText().size());
    if (!onlyIfBeyond || current > length) setCursor(cursorToEnd(current, length, onlyIfBeyond));
}

// Attributes are told apart by identity in a fixed order. Colour buttons are answered even while
// unbound, key indicators only while bound, and an attribute that matches nothing is ignored.
void Keyboard::attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context)
{
    // Called from the model's notification loop in another library: nothing may escape.
    try {
        if (attribute == nullptr) return;
        if (attribute == inputLongLabel_) {
            bindTargets();
        } else if (attribute == longTarget_) {
            write(longTarget_, longTarget_->getValueAsString(), 0);
            // When the context is a long-valued attribute holding 1, the cursor is only pulled
            // back if it lies past the end; for any other change moveCursorToEnd runs
            // unconditionally.
            const bool fromEditor = context != nullptr && context->getValueType() == qiro::ValueTypeLong &&
                                    context->getValueAsLong() == 1;
            moveCursorToEnd(fromEditor);
        } else if (attribute == shortTarget_) {
            write(shortTarget_, shortTarget_->getValueAsString(), 0);
            // A short-target change only pulls back a cursor that lies past the end.
            moveCursorToEnd(true);
        } else if (attribute == inputColour_) {
            const std::wstring path = inputColour_->getValueAsString();
            // The colour target is re-resolved with the current strip context at each path change;
            // an empty path clears it.
            colourTarget_ = path.empty() ? nullptr : resolveTarget(path);
        } else if (attribute == longLabelTouch_) {
            if (tabActive_) selectLong();
        } else if (attribute == shortLabelTouch_) {
            if (!tabActive_ && shortTarget_ != longTarget_) selectShort();
        } else if (attribute == keyboardLayout_) {
            applyLayout(keyboardLayout_->getValueAsString());
        } else {
            for (std::size_t i = 0; i < colourButtons_.size(); ++i) {
                if (attribute != colourButtons_[i]) continue;
                // Only a value of 1 writes, so releasing a colour button does nothing. Button i
                // writes the text of i, e.g. "3" for the fourth button.
                if (attribute->getValueAsLong() == 1 && colourTarget_ != nullptr) {
                    colourTarget_->setValue(std::to_wstring(i));
                }
                return;
            }
            if (!bound()) return;
            for (std::size_t i = 0; i < keys_.size(); ++i) {
                if (attribute != keys_[i].indicator) continue;
                // The indicator's value is passed on as the key state and read as in
                // handleFunction.
                handleKey(valueAt(i), attribute->getValueAsLong(), i);
                return;
            }
        }
    } catch (const std::exception& error) {
        qiro::debugOutput(L"Keyboard: a desk's change could not be handled (" + qiro::widen(error.what()) + L")");
    } catch (...) {
        qiro::debugOutput(L"Keyboard: a desk's change could not be handled");
    }
}

} // namespace keyboard
