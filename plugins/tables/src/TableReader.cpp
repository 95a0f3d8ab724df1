/*
 * Turns "Table" and "StringTable" elements of a table file into tables. readTableData reads the
 * increment and operation, then the entries, then an optional range that appendRangeRows adds as
 * further rows, and last the index attributes. This order matters: the default maxIndex counts
 * range rows too, and a range sets the value kind only when the entries gave no values. The kind
 * comes from the first entry's value element or from the range's "ValueType".
 */
#include "TableReader.h"

#include "Operation.h"
#include "RangeRows.h"

#include "qiro/Exception.h"
#include "qiro/Text.h"
#include "xml/Xml.h"

#include <bitset>

namespace tables {

namespace {

// A "LedRingBitmap" text of exactly this length is read as a bit pattern rather than as a number.
constexpr std::size_t bitmapTextLength = 21;

double readValue(xml::Node& element, ValueKind kind)
{
    // Integer values are widened to double so both kinds share one value vector.
    if (kind == ValueKind::Long) return static_cast<double>(element.getValueAsLong());
    return element.getValueAsDouble();
}

const char* valueElementName(ValueKind kind) { return kind == ValueKind::Long ? "ValueLong" : "ValueDouble"; }

void readEntries(xml::Node& element, TableData& data)
{
    const auto entries = element.getNodes("Entry");
    const unsigned count = entries->getCount();
    // With no entries, the kind and direction keep their defaults.
    if (count == 0) return;

    const auto first = entries->getNode(0);
    // Only the first entry decides the kind; when it has neither value element, no entries are
    // read at all.
    if (first->hasNode("ValueLong")) {
        data.kind = ValueKind::Long;
    } else if (first->hasNode("ValueDouble")) {
        data.kind = ValueKind::Double;
    } else {
        return;
    }
    const char* valueName = valueElementName(data.kind);
    data.values.reserve(count);
    data.imageIndexes.reserve(count);
    data.ledRingBitmaps.reserve(count);
    data.mappedValues.reserve(count);

    for (unsigned i = 0; i < count; ++i) {
        const auto entry = entries->getNode(i);
        data.values.push_back(readValue(*entry->getNode(valueName), data.kind));
        // Only entries that have these optional children add to these vectors, so their lengths
        // count such entries, not rows.
        if (entry->hasNode("ImageIndex")) data.imageIndexes.push_back(entry->getNode("ImageIndex")->getValueAsLong());
        if (entry->hasNode("LedRingBitmap")) {
            const auto bitmap = entry->getNode("LedRingBitmap");
            const std::string text = bitmap->getValueAsString();
            // getValueAsLong is called only when the text is not of pattern length; for a pattern,
            // 0 is passed and ledRingBitmap ignores it.
            data.ledRingBitmaps.push_back(ledRingBitmap(text, text.size() == bitmapTextLength ? 0 : bitmap->getValueAsLong()));
        }
        // String values are keyed by entry position i, unlike the vectors above.
        if (entry->hasNode("StringValue")) data.stringValues[static_cast<long>(i)] = entry->getNode("StringValue")->getValueAsString();
        if (entry->hasNode("MappedValueDouble")) data.mappedValues.push_back(entry->getNode("MappedValueDouble")->getValueAsDouble());
    }
    // Only the first two values decide the direction: 0 then -10 gives descending; with fewer than
    // two values it keeps its default.
    if (data.values.size() >= 2) data.descending = data.values[1] < data.values[0];
}

RangeEnd readRangeEnd(xml::Node& end, ValueKind kind)
{
    RangeEnd result;
    result.value = readValue(*end.getNode("Value"), kind);
    result.imageIndex = end.getNode("ImageIndex")->getValueAsLong();
    return result;
}

// Without "From" no range rows are added; an unknown "ValueType" skips the range after From, To
// and Step were already looked up.
void readRange(xml::Node& element, TableData& data)
{
    if (!element.hasNode("From")) return;
    const auto from = element.getNode("From");
    const auto to = element.getNode("To");
    const auto step = element.getNode("Step");
    const std::string valueType = element.getNode("ValueType")->getValueAsString();

    ValueKind kind;
    if (valueType == "Long") {
        kind = ValueKind::Long;
    } else if (valueType == "Double") {
        kind = ValueKind::Double;
    } else {
        return;
    }
    // A table made only of a range takes the range's kind.
    if (data.values.empty()) data.kind = kind;
    // The range's ends and step are read in the range's own kind, even when entries set another
    // kind.
    appendRangeRows(data, kind, readRangeEnd(*from, kind), readRangeEnd(*to, kind), readValue(*step, kind));
}

} // namespace

std::string tableName(xml::Node& element)
{
    return qiro::narrow(element.getAttributes()->getAttribute(L"Name")->getValue());
}

std::uint32_t ledRingBitmap(const std::string& text, long numberValue)
{
    // std::bitset takes the first character as the highest bit, so "1" followed by twenty "0"
    // gives 1048576; 21 bits always fit in 32.
    if (text.size() == bitmapTextLength) return static_cast<std::uint32_t>(std::bitset<bitmapTextLength>(text).to_ulong());
    return static_cast<std::uint32_t>(numberValue);
}

IncrementKind incrementKind(const std::string& text)
{
    if (text == "Index") return IncrementKind::Index;
    if (text == "Value") return IncrementKind::Value;
    // Any other text, the empty one included, gives Unknown.
    return IncrementKind::Unknown;
}

TableData readTableData(xml::Node& element, const std::string& name)
{
    TableData data;
    data.name = name;
    if (element.hasNode("Increment")) data.increment = incrementKind(element.getNode("Increment")->getValueAsString());
    if (element.hasNode("Operation")) {
        data.operation = findOperation(element.getNode("Operation")->getValueAsString());
        // An unknown operation throws before any entry is read.
        if (data.operation == nullptr) throw qiro::NotFoundExceptionImpl("Unknown operation in tables");
    }
    readEntries(element, data);
    readRange(element, data);

    const auto attributes = element.getAttributes();
    // The default uses the size after range rows were added: 520 rows give 519, no rows give -1.
    data.maxIndex = attributes->hasAttribute(L"maxIndex") ? attributes->getAttribute(L"maxIndex")->getValueAsLong()
                                                          : static_cast<long>(data.values.size()) - 1;
    data.minIndex = attributes->hasAttribute(L"minIndex") ? attributes->getAttribute(L"minIndex")->getValueAsLong() : 0;
    return data;
}

std::unique_ptr<TableImpl> readTable(xml::Node& element, const std::string& name)
{
    return std::make_unique<TableImpl>(readTableData(element, name));
}

std::unique_ptr<StringTableImpl> readStringTable(xml::Node& element, const std::string& name)
{
    auto table = std::make_unique<StringTableImpl>(name);
    const auto entries = element.getNodes("Entry");
    for (unsigned i = 0, count = entries->getCount(); i < count; ++i) {
        const auto entry = entries->getNode(i);
        // Repeated keys are left to insert to resolve.
        table->insert(entry->getNode("Key")->getValueAsString(), entry->getNode("Value")->getValueAsString());
    }
    return table;
}

} // namespace tables
