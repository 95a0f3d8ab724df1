/*
 * Turns an XML model description into a tree of items, collections and typed attributes.
 * loadModelFile reads the whole file into memory. buildModel(string_view) parses it with parseXml
 * and turns XML syntax errors into ModelFileError. buildModel(XmlElement) checks the Model root
 * and walks it through buildItem and buildCollection, which call each other, while attributeValue
 * turns each Attribute element into a Value according to its Type text. Every validation failure
 * throws ModelFileError carrying the offending element's source line, and loadModelFile puts the
 * file path in front of that message.
 */
#include "model/ModelFile.h"

#include "qiro/Text.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace model {

namespace {

[[noreturn]] void fail(const XmlElement& element, const std::wstring& message)
{
    throw ModelFileError(L"line " + std::to_wstring(element.line) + L": " + message);
}

std::wstring quoted(const std::string& text) { return L"'" + qiro::widen(text) + L"'"; }

// Any attribute key not in `allowed` fails. An empty list, as passed for the Model root, rejects
// every attribute.
void requireOnlyAttributes(const XmlElement& element, std::initializer_list<std::string_view> allowed)
{
    for (const auto& [key, value] : element.attributes) {
        bool known = false;
        for (std::string_view candidate : allowed) known = known || key == candidate;
        if (!known) fail(element, L"element " + quoted(element.name) + L" has the unknown attribute " + quoted(key));
    }
}

// Names are plain ASCII so that they narrow exactly.
std::string requiredName(const XmlElement& element)
{
    const std::wstring* name = element.attribute("Name");
    if (name == nullptr || name->empty()) fail(element, L"element " + quoted(element.name) + L" needs a Name");
    // Control characters such as tab and newline are refused as well as non-ASCII ones, since only
    // 0x20 to 0x7E pass.
    for (wchar_t c : *name) {
        if (c < 0x20 || c > 0x7E) fail(element, L"the name '" + *name + L"' is not plain ASCII text");
    }
    return qiro::narrow(*name);
}

// Only characters above 0x7E fail here. White space and control characters pass so that
// splitAtBlanks can separate and trim them afterwards, and from_chars rejects anything else left
// over.
std::string asciiNumberText(const XmlElement& element, const std::wstring& text)
{
    for (wchar_t c : text) {
        if (c > 0x7E) fail(element, L"'" + text + L"' is not a number");
    }
    return qiro::narrow(text);
}

// Parses all of `text` or fails, while `original` is the text shown in the message. from_chars
// reads longs in base 10 and accepts no leading '+' or white space, so callers pass trimmed
// pieces.
template <class Number>
Number parseNumber(const XmlElement& element, const std::string& text, const std::wstring& original)
{
    Number number{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::from_chars_result result{};
    if constexpr (std::is_same_v<Number, double>) {
        result = std::from_chars(first, last, number, std::chars_format::general);
    } else {
        result = std::from_chars(first, last, number);
    }
    // The end-pointer test rejects trailing characters: "12x" parses 12 but fails here. Values
    // outside the type's range come back as result_out_of_range and fail too.
    if (text.empty() || result.ec != std::errc() || result.ptr != last) fail(element, L"'" + original + L"' is not a number");
    return number;
}

// Appending a blank flushes the last piece without a separate step after the loop. Runs of blanks
// give no empty pieces, so "  4\t5 " yields {"4", "5"}.
std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text + ' ') {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!piece.empty()) pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    return pieces;
}

// A missing Value gives 0, 0.0, an empty string or an empty vector, depending on the type. Long
// and Double values must be a single token once surrounding blanks are removed.
Value attributeValue(const XmlElement& element, const std::string& name)
{
    const std::wstring* typeText = element.attribute("Type");
    if (typeText == nullptr) fail(element, L"attribute " + quoted(name) + L" needs a Type");
    const std::wstring& type = *typeText;
    const std::wstring* valueText = element.attribute("Value");
    const std::wstring given = valueText != nullptr ? *valueText : std::wstring();
    // Size is accepted only on LongVector attributes.
    const bool sized = type == L"LongVector";
    requireOnlyAttributes(element, sized ? std::initializer_list<std::string_view>{"Name", "Type", "Value", "Size"}
                                         : std::initializer_list<std::string_view>{"Name", "Type", "Value"});
    // Only StringVector may have child elements.
    if (type != L"StringVector" && !element.children.empty()) {
        fail(element, L"attribute " + quoted(name) + L" of type '" + type + L"' has child elements");
    }
    // String values skip the ASCII check by passing empty text, so any Unicode text in them is
    // kept as given.
    const std::string numberText = asciiNumberText(element, type == L"String" ? std::wstring() : given);
    auto trimmed = [&]() {
        const auto pieces = splitAtBlanks(numberText);
        if (pieces.size() > 1) fail(element, L"'" + given + L"' is not a number");
        return pieces.empty() ? std::string() : pieces.front();
    };

    if (type == L"Long") return valueText == nullptr ? 0L : parseNumber<long>(element, trimmed(), given);
    if (type == L"Double") return valueText == nullptr ? 0.0 : parseNumber<double>(element, trimmed(), given);
    if (type == L"String") return given;
    if (type == L"LongVector") {
        std::vector<long> values;
        for (const std::string& piece : splitAtBlanks(numberText)) {
            values.push_back(parseNumber<long>(element, piece, qiro::widen(piece)));
        }
        if (const std::wstring* sizeText = element.attribute("Size")) {
            const long size = parseNumber<long>(element, asciiNumberText(element, *sizeText), *sizeText);
            // Size may pad but never cut: Value "3 4" with Size "4" gives {3, 4, 0, 0}, while Size
            // "1" fails. The 1000000 cap bounds the allocation.
            if (size < 0 || static_cast<std::size_t>(size) < values.size() || size > 1000000) {
                fail(element, L"attribute " + quoted(name) + L" has an unusable Size '" + *sizeText + L"'");
            }
            values.resize(static_cast<std::size_t>(size), 0L);
        }
        return values;
    }
    if (type == L"StringVector") {
        // Entries come only from children. Each <Element> contributes its text exactly as parsed,
        // with white space kept, and <Element/> contributes an empty string.
        if (valueText != nullptr) fail(element, L"attribute " + quoted(name) + L" lists its entries as <Element> children");
        std::vector<std::wstring> values;
        for (const XmlElement& entry : element.children) {
            if (entry.name != "Element" || !entry.children.empty() || !entry.attributes.empty()) {
                fail(entry, L"a StringVector holds only <Element> entries with text");
            }
            values.push_back(entry.text);
        }
        return values;
    }
    if (type == L"ItemReference") {
        if (valueText != nullptr) fail(element, L"attribute " + quoted(name) + L": an ItemReference takes no Value");
        // A reference always loads as an empty ItemReference.
        return qiro::ItemReference();
    }
    // Reached for any other Type text. fail never returns, so nothing follows it.
    fail(element, L"attribute " + quoted(name) + L" has the unknown type '" + type + L"'");
}

// Declared ahead because buildItem and buildCollection recurse into each other.
void buildItem(ItemContent& item, const XmlElement& description);

void buildCollection(ItemCollectionImpl& collection, const XmlElement& description)
{
    for (const XmlElement& child : description.children) {
        if (child.name != "Item") fail(child, L"a Collection holds only Item elements, not " + quoted(child.name));
        const std::string name = requiredName(child);
        // Names must be unique within one collection. The check runs before addItem, so a
        // duplicate fails without adding anything.
        if (collection.find(name) != nullptr) {
            fail(child, L"the collection " + quoted(collection.getName()) + L" holds two items named " + quoted(name));
        }
        buildItem(collection.addItem(name), child);
    }
}

// Children are handled in document order. Nested Item, Collection and Attribute elements each get
// their own name check, and duplicate item or attribute names within one item fail.
void buildItem(ItemContent& item, const XmlElement& description)
{
    for (const XmlElement& child : description.children) {
        if (child.name == "Item") {
            requireOnlyAttributes(child, {"Name"});
            const std::string name = requiredName(child);
            if (item.items().find(name) != nullptr) {
                fail(child, L"item " + quoted(item.name()) + L" holds two items named " + quoted(name));
            }
            buildItem(item.items().addItem(name), child);
        } else if (child.name == "Collection") {
            requireOnlyAttributes(child, {"Name"});
            buildCollection(item.addCollection(requiredName(child)), child);
        } else if (child.name == "Attribute") {
            const std::string name = requiredName(child);
            if (item.attribute(name) != nullptr) {
                fail(child, L"item " + quoted(item.name()) + L" has two attributes named " + quoted(name));
            }
            item.addAttribute(name, attributeValue(child, name));
        } else {
            fail(child, L"unknown element " + quoted(child.name));
        }
    }
}

// Deleter for unique_ptr, so the FILE is closed on every return path, including after a read
// error.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// False when the file cannot be opened or read.
bool readWholeFile(const std::wstring& path, std::string& bytes)
{
    // _wfopen takes the wide path directly, so non-ASCII file names open.
    std::unique_ptr<std::FILE, FileCloser> file(_wfopen(path.c_str(), L"rb"));
    if (!file) return false;
    char buffer[16384];
    for (;;) {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, read);
        // A short read means end of file or an error. ferror below tells the two apart.
        if (read < sizeof buffer) break;
    }
    return std::ferror(file.get()) == 0;
}

} // namespace

void buildModel(ItemContent& root, const XmlElement& model)
{
    if (model.name != "Model") fail(model, L"the root element is " + quoted(model.name) + L", not 'Model'");
    requireOnlyAttributes(model, {});
    buildItem(root, model);
}

void buildModel(ItemContent& root, std::string_view document)
{
    XmlElement parsed;
    // The whole document is parsed before anything is added, so a syntax error leaves `root`
    // untouched.
    try {
        parsed = parseXml(document);
    } catch (const XmlSyntaxError& error) {
        throw ModelFileError(L"malformed XML, " + qiro::widen(error.what()));
    }
    buildModel(root, parsed);
}

std::unique_ptr<ItemImpl> loadModelFile(const std::wstring& path, const std::string& rootName)
{
    std::string bytes;
    if (!readWholeFile(path, bytes)) throw ModelFileError(L"The model file " + path + L" cannot be read");
    auto root = std::make_unique<ItemImpl>(rootName);
    // If validation fails, the partly filled root is destroyed as the rethrown exception leaves,
    // so callers never get a half-built tree.
    try {
        buildModel(*root, bytes);
    } catch (const ModelFileError& error) {
        throw ModelFileError(L"The model file " + path + L" is invalid: " + error.message());
    }
    return root;
}

} // namespace model
