#pragma once

// The label editor of one virtual desk. The desk names the attribute to edit (and optionally a
// second, short one); the editor takes keys from the external keyboard and from the desk's
// on-screen keys, edits the text at the cursor, keeps the modifier level, mirrors the texts and
// its state into the desk's attributes for the on-screen keyboard, and writes the targets.
// Everything runs on the thread that notifies it (the host's main thread).

#include "EditorState.h"
#include "KeyboardLayouts.h"

#include "qiro/Model.h"

#include <array>
#include <string>
#include <vector>

namespace keyboard {

class AttributePathResolver;
class KeyboardEventSink;

class Keyboard final : public qiro::AttributeEventSink {
public:
    // Throws std::runtime_error when the desk or GUI item lacks an item or attribute it needs;
    // nothing is registered then.
    Keyboard(KeyboardEventSink* eventSink, qiro::Item* desk, qiro::Item* guiItem, std::size_t keyCount,
             std::size_t levelCount, const KeyboardLayouts& layouts, AttributePathResolver& resolver);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // A key of the external keyboard: state 1 pressed, 0 released.
    void handleScanCode(long code, long state);
    void applyLayout(const std::wstring& name);
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute* context) override;

    bool bound() const { return longTarget_ != nullptr && shortTarget_ != nullptr; }
    // The desk's KeyboardLayout: the plug-in writes layout changes here.
    qiro::Attribute* layoutAttribute() const { return keyboardLayout_; }
    int level() const { return modifiers_.level; }

private:
    struct KeyRecord {
        qiro::Attribute* indicator;
        long scanCode;
        std::vector<std::wstring> values;
    };

    void listen(qiro::Attribute* attribute);
    void handleKey(const std::wstring& value, long state, std::size_t keyIndex);
    void typeCharacter(wchar_t character);
    void handleFunction(const std::wstring& word, long state);
    void write(qiro::Attribute* target, const std::wstring& text, std::int32_t flag);
    void deleteBeforeCursor();
    void clearCurrentText();
    void selectLong();
    void selectShort();
    void bindTargets();
    void unbindTargets();
    void publishLevel();
    void setPressed(std::size_t keyIndex, long value);
    // Key i's text at the current level.
    std::wstring valueAt(std::size_t keyIndex) const;

    qiro::Attribute* currentTarget() const { return tabActive_ ? shortTarget_ : longTarget_; }
    const std::wstring& currentText() const { return tabActive_ ? shortText_ : longText_; }
    long cursor() const;
    void setCursor(long cursor);
    // The cursor brought inside the current text (and written back when it was outside).
    long clampedCursor();
    bool moveLeft(long n);
    bool moveRight(long n);
    void moveCursorToEnd(bool onlyIfBeyond);
    std::string channelName() const;
    std::string stripText() const;
    qiro::Attribute* resolveTarget(const std::wstring& path);

    KeyboardEventSink* eventSink_;
    AttributePathResolver& resolver_;
    const KeyboardLayouts& layouts_;
    std::vector<KeyRecord> keys_;
    bool layoutApplied_ = false;

    qiro::Attribute* exit_;
    qiro::Attribute* capsActive_;
    qiro::Attribute* tabActiveAttribute_;
    qiro::Attribute* currentModifier_;
    qiro::Attribute* longTarget_ = nullptr;
    qiro::Attribute* shortTarget_ = nullptr;
    qiro::Attribute* guiLongLabel_;
    qiro::Attribute* guiShortLabel_;
    qiro::Attribute* inputLongLabel_;
    qiro::Attribute* inputShortLabel_;
    qiro::Attribute* inputColour_;
    qiro::Attribute* selectedVirtualStrip_;
    qiro::Attribute* selectedStripIndex_;
    qiro::Attribute* cursorIndex_;
    qiro::Attribute* pressedButtons_;
    qiro::Attribute* updateMode_;
    qiro::Attribute* longLabelTouch_;
    qiro::Attribute* shortLabelTouch_;
    qiro::Attribute* leftSelected_;
    qiro::Attribute* rightSelected_;
    qiro::Attribute* keyboardLayout_;
    qiro::Item* desk_;
    std::array<qiro::Attribute*, 6> colourButtons_{};
    qiro::Attribute* colourTarget_ = nullptr;

    std::wstring longText_;
    std::wstring shortText_;
    ModifierState modifiers_;
    bool tabActive_ = false;

    std::vector<qiro::Attribute*> listened_;
};

} // namespace keyboard
