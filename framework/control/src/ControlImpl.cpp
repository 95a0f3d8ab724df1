/*
 * Entry points of a control: Draw and the SetValue and SetValues overloads catch any exception
 * from the control's own Paint or SetParameter, write it to the debugger output and return false
 * where a result is due. Every value is wrapped in a ValueCell that refers to the caller's value
 * only for the length of one Apply call. Draw offers the control's kept surface to a MemoryDC made
 * during Paint, and when timings are asked for it measures the paint and draws the statistics on
 * top.
 */
#include "qiro/ControlImpl.h"
#include "qiro/ControlLibrary.h"

#include <algorithm>
#include <new>

namespace {

void Report(const wchar_t* text)
{
    OutputDebugStringW(text);
}

// A control's code threw. Shipped controls swallow it (nothing may leave a control); in the
// hardened flavour it is a fault the fuzzer must see, so it ends the process like a trap does.
void ControlThrew(const wchar_t* text)
{
    Report(text);
#ifdef QIRO_HARDENED_CONTROLS
    RaiseException(qiro::kControlThrewFault, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#endif
}

// Applies one value cell per id: the result is true when values is not empty and every id was
// accepted. With fewer values than ids the ids without a value are not applied and the result
// is false.
template <class Value, class ApplyOne>
bool ApplyAll(const std::vector<std::uint16_t>& ids, const std::vector<Value>& values, ApplyOne applyOne)
{
    // ids {1,2,3} with values {5,6} applies ids 1 and 2 and returns false. Empty values always
    // give false, and empty ids with non-empty values give true.
    bool ok = !values.empty() && values.size() >= ids.size();
    const size_t applicable = std::min(ids.size(), values.size());
    for (size_t i = 0; i < applicable; ++i) {
        // Ids above 32767 turn negative here, so 40000 becomes -25536. A refused id does not stop
        // the loop: accepted is computed before it is combined into ok, so every later id is still
        // applied.
        const bool accepted = applyOne(static_cast<std::int16_t>(ids[i]), values[i]);
        ok = ok && accepted;
    }
    return ok;
}

} // namespace

void ReportControlCreationFailure() { Report(L"CreateControl: constructing the control failed\n"); }

ControlImpl::~ControlImpl() = default;

void ControlImpl::Draw(HDC dc, int width, int height, bool showTimings)
{
    try {
        // If the allocation fails there is no overlay for this paint, and the next Draw with
        // timings tries again. Turning timings off discards the statistics gathered so far.
        if (showTimings && !overlay) {
            overlay.reset(new (std::nothrow) PaintTimingOverlay());
        } else if (!showTimings) {
            overlay.reset();
        }
        if (overlay) overlay->Start();
        {
            // While keep lives, a MemoryDC made inside Paint takes this surface instead of making
            // its own.
            const qiro::KeptSurfaceScope keep(surface);
            Paint(dc, SIZE{width, height});
        }
        if (overlay) {
            overlay->Stop();
            // The statistics are drawn on dc after Paint, so they sit over the control's picture.
            overlay->DrawStatistics(dc);
        }
    } catch (...) {
        ControlThrew(L"Control: painting failed\n");
    }
}

bool ControlImpl::Apply(std::int16_t id, const qiro::ValueCell& cell)
{
    try {
        // The cell refers to the caller's value and lives only until this returns, so SetParameter
        // must copy whatever it keeps.
        return SetParameter(id, &cell);
    } catch (...) {
        ControlThrew(L"Control: setting a parameter failed\n");
        return false;
    }
}

bool ControlImpl::SetValue(std::int16_t id, int value) { return Apply(id, qiro::ValueCell(value)); }
bool ControlImpl::SetValue(std::int16_t id, const double& value) { return Apply(id, qiro::ValueCell(value)); }
bool ControlImpl::SetValue(std::int16_t id, const std::wstring& value) { return Apply(id, qiro::ValueCell(value)); }
bool ControlImpl::SetValue(std::int16_t id, const std::vector<int>& value) { return Apply(id, qiro::ValueCell(value)); }
bool ControlImpl::SetValue(std::int16_t id, const std::vector<double>& value)
{
    return Apply(id, qiro::ValueCell(value));
}
bool ControlImpl::SetValue(std::int16_t id, const std::vector<std::wstring>& value)
{
    return Apply(id, qiro::ValueCell(value));
}
bool ControlImpl::SetValue(std::int16_t id, const std::list<std::wstring>& value)
{
    return Apply(id, qiro::ValueCell(value));
}
bool ControlImpl::SetValue(std::int16_t id, unsigned int value)
{
    // Values above 2147483647 wrap, so 0xFFFFFFFF arrives as -1.
    return Apply(id, qiro::ValueCell(static_cast<std::int32_t>(value)));
}

bool ControlImpl::SetValue(std::int16_t id, const wchar_t* value)
{
    try {
        // Null becomes an empty string. Building the copy may throw, which is why this overload
        // has its own try block.
        const std::wstring text = value != nullptr ? std::wstring(value) : std::wstring();
        return Apply(id, qiro::ValueCell(text));
    } catch (...) {
        ControlThrew(L"Control: setting a parameter failed\n");
        return false;
    }
}

bool ControlImpl::SetValues(const std::vector<std::uint16_t>& ids, const std::vector<int>& values)
{
    return ApplyAll(ids, values, [this](std::int16_t id, int value) { return Apply(id, qiro::ValueCell(value)); });
}

bool ControlImpl::SetValues(const std::vector<std::uint16_t>& ids, const std::vector<double>& values)
{
    return ApplyAll(ids, values,
                    [this](std::int16_t id, const double& value) { return Apply(id, qiro::ValueCell(value)); });
}

bool ControlImpl::SetValues(const std::vector<std::uint16_t>& ids, const std::vector<std::wstring>& values)
{
    return ApplyAll(ids, values,
                    [this](std::int16_t id, const std::wstring& value) { return Apply(id, qiro::ValueCell(value)); });
}

// The object is gone after this returns; nothing may touch it again.
void ControlImpl::Destroy() { delete this; }
