#pragma once

// How a port tells its list that one of its settings changed; each call republishes one column.

namespace signaling {

class SignalingPortEventSink {
public:
    virtual void onOffChanged() = 0;
    virtual void functionChanged() = 0;
    virtual void parameterChanged() = 0;
    virtual void polarityChanged() = 0;
    virtual void timeChanged() = 0;
    virtual void edgeChanged() = 0;
    virtual void contactChanged() = 0;

protected:
    ~SignalingPortEventSink() = default;
};

} // namespace signaling
