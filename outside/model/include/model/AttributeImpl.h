#pragma once

// An attribute of the model: a name and a variant value (long, double, wide string, long
// vector, wide-string vector or item reference) with the sinks told of every write.
//
// Every write stores the written value with its type and notifies, synchronously on the
// writer's thread, every sink registered when the write began, in registration order. The one
// exception: a write through the UpdateInfo overload with flag 0 whose value is unchanged is
// silent. That overload hands sinks a context attribute holding the flag as a long; every other
// write hands them null. Notifications nested deeper than maxNotificationDepth on one thread are
// dropped (the value is still stored) and reported through writeDiagnostic.

#include "model/SinkList.h"

#include "qiro/ItemReference.h"
#include "qiro/Model.h"

#include <string>
#include <variant>
#include <vector>

namespace model {

using Value = std::variant<std::monostate, long, double, std::wstring, std::vector<long>, std::vector<std::wstring>,
                           qiro::ItemReference>;

inline constexpr int maxNotificationDepth = 32;

// The getValueType code of a value.
long valueTypeOf(const Value& value);

// A double read as a long: truncated towards zero, limited to the range of long, NaN gives 0.
long toLong(double value);

class AttributeImpl final : public qiro::Attribute {
public:
    explicit AttributeImpl(std::string name, Value initial = {});
    ~AttributeImpl() = default;
    AttributeImpl(const AttributeImpl&) = delete;
    AttributeImpl& operator=(const AttributeImpl&) = delete;

    const std::string& getName() const override { return name_; }
    // Long and double convert into each other; any other type reads as 0.
    long getValueAsLong() const override;
    // The converted value is kept in the attribute, so the reference outlives the call.
    const double& getValueAsDouble() const override;
    // The getters below give an empty value (the invalid reference) for another type.
    const std::wstring& getValueAsString() const override;
    const qiro::ItemReference& getValueAsItemReference() const override;
    const std::vector<long>& getValueAsLongVector() const override;
    const std::vector<std::wstring>& getValueAsStringVector() const override;
    void setValue(const std::wstring& value, qiro::UpdateInfo info) override;
    void setValue(const std::vector<std::wstring>& value) override;
    void setValue(const std::vector<long>& value) override;
    void setValue(const std::wstring& value) override;
    void setValue(double value) override;
    void setValue(long value) override;
    // Only inside a long vector; any other index or type changes nothing and notifies nobody.
    void setValueAt(unsigned index, long value) override;
    void addEventSink(qiro::AttributeEventSink* sink) override { sinks_.add(sink); }
    void removeEventSink(qiro::AttributeEventSink* sink) override { sinks_.remove(sink); }
    long getValueType() const override { return valueTypeOf(value_); }
    void setValue(const qiro::ItemReference& value) override;

    const Value& value() const { return value_; }
    std::size_t sinkCount() const { return sinks_.size(); }

private:
    void store(Value value);
    void notify(qiro::Attribute* context);

    std::string name_;
    Value value_;
    mutable double doubleView_ = 0.0;
    SinkList<qiro::AttributeEventSink> sinks_;
};

} // namespace model
