#pragma once

// Edits the user made in the GPIO screen's edit area, passed on by the control logic.

namespace qiro {
class Attribute;
}

namespace signaling {

class SignalingControlLogicEventSink {
public:
    virtual void onOffEdited(long value) = 0;
    virtual void functionEdited(long value) = 0;
    virtual void parameterEdited(qiro::Attribute* editedParameter) = 0;
    virtual void polarityEdited(long value) = 0;
    virtual void timeEdited(long value) = 0;
    virtual void edgeEdited(long value) = 0;

protected:
    ~SignalingControlLogicEventSink() = default;
};

} // namespace signaling
