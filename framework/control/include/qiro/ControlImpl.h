#pragma once

// The part of qiro::Control that is the same for every control: Draw with the optional timing
// overlay, the nine SetValue and three SetValues that all end in SetParameter, and Destroy.
// A control supplies Initialise, Paint and SetParameter. Nothing thrown inside a control
// leaves these operations.

#include "qiro/Control.h"
#include "qiro/PaintSurface.h"
#include "qiro/PaintTimingOverlay.h"
#include "qiro/ValueCell.h"

#include <memory>

namespace qiro {
// The exception code with which a control of the hardened flavour (the fuzz tests' build) ends
// when its code threw an exception that a shipped control would swallow.
inline constexpr unsigned long kControlThrewFault = 0xE0C7F001;
} // namespace qiro

class ControlImpl : public qiro::Control {
public:
    void Draw(HDC dc, int width, int height, bool showTimings) override;

    bool SetValue(std::int16_t id, int value) override;
    bool SetValue(std::int16_t id, const double& value) override;
    bool SetValue(std::int16_t id, const std::wstring& value) override;
    bool SetValue(std::int16_t id, const std::vector<int>& value) override;
    bool SetValue(std::int16_t id, const std::vector<double>& value) override;
    bool SetValue(std::int16_t id, const std::vector<std::wstring>& value) override;
    bool SetValue(std::int16_t id, const std::list<std::wstring>& value) override;
    bool SetValue(std::int16_t id, unsigned int value) override;
    bool SetValue(std::int16_t id, const wchar_t* value) override;

    bool SetValues(const std::vector<std::uint16_t>& ids, const std::vector<int>& values) override;
    bool SetValues(const std::vector<std::uint16_t>& ids, const std::vector<double>& values) override;
    bool SetValues(const std::vector<std::uint16_t>& ids, const std::vector<std::wstring>& values) override;

    void Destroy() override;

    // Draws the whole control into a MemoryDC over its drawing rectangle; called only by Draw.
    virtual void Paint(HDC dc, const SIZE& size) = 0;
    virtual ~ControlImpl();
    // Stores a known id's value and returns true; an unknown id or a value of another kind
    // than the id's returns false and stores nothing.
    virtual bool SetParameter(std::int16_t id, const qiro::ValueCell* cell) = 0;

protected:
    ControlImpl() = default;
    ControlImpl(const ControlImpl&) = delete;
    ControlImpl& operator=(const ControlImpl&) = delete;

    // Present from the first Draw with timings to the first Draw without.
    const PaintTimingOverlay* TimingOverlay() const { return overlay.get(); }
    // The surface the MemoryDC of Paint draws on, kept from one Draw to the next.
    const qiro::PaintSurface& KeptSurface() const { return surface; }

private:
    bool Apply(std::int16_t id, const qiro::ValueCell& cell);

    std::unique_ptr<PaintTimingOverlay> overlay;
    qiro::PaintSurface surface;
};
