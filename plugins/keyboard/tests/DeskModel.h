#pragma once

// In-process model items for the keyboard tests: a desk and its GUI item with what the label
// editor reads and writes, a mixer channel with labels, a recording event sink and a recording
// attribute sink.

#include "KeyboardEventSink.h"
#include "KeyboardLayouts.h"

#include "model/ItemImpl.h"

#include <string>
#include <vector>

namespace keyboard_test {

inline constexpr unsigned deskKeys = 60;

// The attributes and child items of a virtual desk (60 on-screen keys), as "VirtualDesk" builds
// them: the whole long label starts selected.
void buildDesk(model::ItemContent& desk);
// The desk's GUI item: child "Keyboard" with "Long Label", "Short Label", "Keyboard Update Mode".
void buildGuiItem(model::ItemContent& gui, const std::wstring& updateMode = L"Automatic");
// A channel with "Long Label", "Short Label" and "Label Colour".
void buildChannel(model::ItemContent& channel, const std::wstring& longLabel, const std::wstring& shortLabel);

model::AttributeImpl& attributeOf(model::ItemContent& item, const std::string& name);
model::AttributeImpl& childValue(model::ItemContent& item, const std::string& child);

// A layout whose key i has scan code firstCode + i and, at level j, the text "L<j>K<i>".
keyboard::LayoutDescription layoutDescription(const std::wstring& name, long firstCode, std::size_t keyCount = deskKeys,
                                              std::size_t levelCount = 3);

class RecordingKeyboardSink final : public keyboard::KeyboardEventSink {
public:
    struct Event {
        keyboard::Keyboard* keyboard;
        bool activated;
    };
    void keyboardActivated(keyboard::Keyboard* keyboard) override { events.push_back({keyboard, true}); }
    void keyboardDeactivated(keyboard::Keyboard* keyboard) override { events.push_back({keyboard, false}); }
    std::vector<Event> events;
};

// Records every long value an attribute is given; removes itself when destroyed.
class LongRecorder final : public qiro::AttributeEventSink {
public:
    explicit LongRecorder(qiro::Attribute& attribute) : attribute_(attribute) { attribute_.addEventSink(this); }
    ~LongRecorder() { attribute_.removeEventSink(this); }
    LongRecorder(const LongRecorder&) = delete;
    LongRecorder& operator=(const LongRecorder&) = delete;
    void attributeChanged(qiro::Attribute* attribute, qiro::Attribute*) override
    {
        values.push_back(attribute->getValueAsLong());
    }
    std::vector<long> values;

private:
    qiro::Attribute& attribute_;
};

} // namespace keyboard_test
