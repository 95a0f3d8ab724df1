/*
 * Stores attribute values and notifies sinks. Each typed getter reads the variant in value_ and
 * otherwise falls back to a shared empty static or a converted copy. Every plain setter goes
 * through store, and so does setValueAt, into notify, which walks a snapshot of the sinks. The
 * UpdateInfo overload may return early, but otherwise also notifies. A thread-local depth counter
 * cuts re-entrant chains, such as a sink that writes an attribute whose sink writes back, at
 * maxNotificationDepth levels per thread, after the value has already been stored.
 */
#include "model/AttributeImpl.h"

#include "model/Diagnostics.h"

#include "qiro/Text.h"

#include <climits>
#include <cmath>

namespace model {

namespace {

// Counts the notify calls active on this thread's stack; thread_local so nesting on one thread
// never counts against another.
thread_local int notificationDepth = 0;

// RAII keeps the counter balanced even when a sink throws out of attributeChanged.
class DepthGuard {
public:
    DepthGuard() { ++notificationDepth; }
    ~DepthGuard() { --notificationDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

// One function-local static per type, so the returned reference stays valid after the call and is
// shared by every attribute.
template <class T>
const T& emptyValue()
{
    static const T empty{};
    return empty;
}

} // namespace

long valueTypeOf(const Value& value)
{
    // The case numbers follow the order of Value's alternatives; index 0 is std::monostate and
    // reads as ValueTypeNone.
    switch (value.index()) {
    case 1: return qiro::ValueTypeLong;
    case 2: return qiro::ValueTypeDouble;
    case 3: return qiro::ValueTypeString;
    case 4: return qiro::ValueTypeLongVector;
    case 5: return qiro::ValueTypeStringVector;
    case 6: return qiro::ValueTypeItemReference;
    default: return qiro::ValueTypeNone;
    }
}

long toLong(double value)
{
    // NaN compares false with everything, so it must be caught before the range tests; then 1e30
    // gives LONG_MAX and -2.9 truncates to -2.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(LONG_MAX)) return LONG_MAX;
    if (value <= static_cast<double>(LONG_MIN)) return LONG_MIN;
    return static_cast<long>(value);
}

AttributeImpl::AttributeImpl(std::string name, Value initial) : name_(std::move(name)), value_(std::move(initial)) {}

long AttributeImpl::getValueAsLong() const
{
    if (const long* held = std::get_if<long>(&value_)) return *held;
    if (const double* held = std::get_if<double>(&value_)) return toLong(*held);
    return 0;
}

const double& AttributeImpl::getValueAsDouble() const
{
    if (const double* held = std::get_if<double>(&value_)) return *held;
    const long* held = std::get_if<long>(&value_);
    // doubleView_ is mutable so this const getter can hold the converted value; the next call on
    // the same attribute overwrites it, and a reference kept from an earlier call changes with it.
    doubleView_ = held != nullptr ? static_cast<double>(*held) : 0.0;
    return doubleView_;
}

const std::wstring& AttributeImpl::getValueAsString() const
{
    const std::wstring* held = std::get_if<std::wstring>(&value_);
    return held != nullptr ? *held : emptyValue<std::wstring>();
}

const qiro::ItemReference& AttributeImpl::getValueAsItemReference() const
{
    const qiro::ItemReference* held = std::get_if<qiro::ItemReference>(&value_);
    return held != nullptr ? *held : qiro::invalidItemReference;
}

const std::vector<long>& AttributeImpl::getValueAsLongVector() const
{
    const std::vector<long>* held = std::get_if<std::vector<long>>(&value_);
    return held != nullptr ? *held : emptyValue<std::vector<long>>();
}

const std::vector<std::wstring>& AttributeImpl::getValueAsStringVector() const
{
    const std::vector<std::wstring>* held = std::get_if<std::vector<std::wstring>>(&value_);
    return held != nullptr ? *held : emptyValue<std::vector<std::wstring>>();
}

void AttributeImpl::setValue(const std::wstring& value, qiro::UpdateInfo info)
{
    const std::wstring* held = std::get_if<std::wstring>(&value_);
    // The owner of a bound value writes it back with flag 0 when told of a change; answering that
    // with another notification would loop.
    if (info.flag == 0 && held != nullptr && *held == value) return;
    value_ = value;
    // The context attribute lives only during notify, so sinks must not keep the pointer past
    // attributeChanged.
    AttributeImpl context("UpdateInfo", static_cast<long>(info.flag));
    notify(&context);
}

void AttributeImpl::setValue(const std::vector<std::wstring>& value) { store(value); }
void AttributeImpl::setValue(const std::vector<long>& value) { store(value); }
void AttributeImpl::setValue(const std::wstring& value) { store(value); }
void AttributeImpl::setValue(double value) { store(value); }
void AttributeImpl::setValue(long value) { store(value); }
void AttributeImpl::setValue(const qiro::ItemReference& value) { store(value); }

void AttributeImpl::setValueAt(unsigned index, long value)
{
    std::vector<long>* held = std::get_if<std::vector<long>>(&value_);
    // A wrong type or an index past the end returns before any write, so nobody is notified.
    if (held == nullptr || index >= held->size()) return;
    (*held)[index] = value;
    notify(nullptr);
}

void AttributeImpl::store(Value value)
{
    value_ = std::move(value);
    // The value is stored before notifying, so sinks read the new value, and a refused
    // notification still leaves it stored.
    notify(nullptr);
}

void AttributeImpl::notify(qiro::Attribute* context)
{
    // The check comes before the guard: the first call sees 0, so at most 32 nested notifications
    // run and the 33rd is refused.
    if (notificationDepth >= maxNotificationDepth) {
        writeDiagnostic(L"Model: notifications of attribute '" + qiro::widen(name_) + L"' nested deeper than " +
                        std::to_wstring(maxNotificationDepth) + L" levels; this change reaches no sink");
        return;
    }
    DepthGuard depth;
    sinks_.forEach([this, context](qiro::AttributeEventSink* sink) { sink->attributeChanged(this, context); });
}

} // namespace model
