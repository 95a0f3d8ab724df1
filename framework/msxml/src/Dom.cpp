/*
 * Implements the MSXML wrapper. Document tries parsers in order, keeps the first that accepts
 * every setting in configure, loads files synchronously, and then rejects any file that still has
 * a document type. Element wraps one IXMLDOMElement. text, children and the path lookups are all
 * built on forEachChild, which walks the element's child nodes. BString and Variant own the BSTR
 * and VARIANT values passed to COM and received back. check turns each failing HRESULT into an
 * msxml::Error that names the step. Every Element and Document holds its own Apartment, so the
 * thread stays in COM while any of them lives.
 */
#include "msxml/Dom.h"

#include "qiro/Text.h"

#include <windows.h>

#include <msxml2.h>
#include <oleauto.h>

#include <cstdio>
#include <new>

namespace msxml {
namespace {

// No import library defines these interface ids.
const IID iidDomDocument2 = {0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};
const IID iidDomElement = {0x2933BF86, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

std::wstring hresultText(HRESULT result)
{
    wchar_t code[16];
    std::swprintf(code, 16, L"0x%08lX", static_cast<unsigned long>(result));
    return code;
}

// FAILED is true only for negative HRESULTs, so S_FALSE passes through; attribute relies on this
// to read a missing attribute as empty.
void check(HRESULT result, const wchar_t* what)
{
    if (FAILED(result)) throw Error(std::wstring(what) + L" failed (" + hresultText(result) + L")");
}

// Owns a BSTR.
class BString {
public:
    BString() = default;
    // The length is passed explicitly, so the whole wstring is copied, embedded nulls included. A
    // null result from SysAllocStringLen means allocation failed.
    explicit BString(const std::wstring& text)
        : value_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
        if (value_ == nullptr) throw std::bad_alloc();
    }
    BString(const BString&) = delete;
    BString& operator=(const BString&) = delete;
    ~BString() { SysFreeString(value_); }

    // Frees any earlier string first, so reusing one BString as an out-parameter does not leak the
    // previous value.
    BSTR* put()
    {
        SysFreeString(value_);
        value_ = nullptr;
        return &value_;
    }
    BSTR get() const { return value_; }
    std::wstring text() const { return value_ == nullptr ? std::wstring() : std::wstring(value_, SysStringLen(value_)); }

private:
    BSTR value_ = nullptr;
};

// Owns a VARIANT.
class Variant {
public:
    Variant() { VariantInit(&value_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&value_); }

    // vt is set only after the allocation succeeds. If it throws, the destructor sees VT_EMPTY and
    // frees nothing.
    static Variant string(const std::wstring& text)
    {
        Variant result;
        result.value_.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (result.value_.bstrVal == nullptr) throw std::bad_alloc();
        result.value_.vt = VT_BSTR;
        return result;
    }
    static Variant boolean(bool flag)
    {
        Variant result;
        result.value_.vt = VT_BOOL;
        result.value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
        return result;
    }

    // Resets the source to VT_EMPTY, so only the new object's destructor clears the VARIANT.
    // Returning string() or boolean() by value relies on this.
    Variant(Variant&& other) noexcept : value_(other.value_) { VariantInit(&other.value_); }

    // Clears the old content before handing out the address, since an out-parameter overwrites the
    // VARIANT without freeing what it held.
    VARIANT* put()
    {
        VariantClear(&value_);
        return &value_;
    }
    const VARIANT& get() const { return value_; }
    bool isString() const { return value_.vt == VT_BSTR; }
    std::wstring text() const
    {
        if (value_.vt != VT_BSTR || value_.bstrVal == nullptr) return std::wstring();
        return std::wstring(value_.bstrVal, SysStringLen(value_.bstrVal));
    }

private:
    VARIANT value_;
};

// Only trailing carriage returns, line feeds and spaces are removed. For example, a reason ending
// in "\r\n" loses those two characters, so the line number can follow directly after the text.
std::wstring trimLineEnds(std::wstring text)
{
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    return text;
}

// A parser is used only when it accepts every setting that makes reading untrusted files safe.
bool configure(IXMLDOMDocument2* document)
{
    // The && chain stops at the first setting the parser refuses, and the constructor then moves
    // on to the next candidate. The BString and Variant temporaries live until the end of the full
    // expression, so they outlast each setProperty call.
    return SUCCEEDED(document->put_async(VARIANT_FALSE)) && SUCCEEDED(document->put_validateOnParse(VARIANT_FALSE)) &&
           SUCCEEDED(document->put_resolveExternals(VARIANT_FALSE)) &&
           SUCCEEDED(document->put_preserveWhiteSpace(VARIANT_TRUE)) &&
           SUCCEEDED(document->setProperty(BString(L"ProhibitDTD").get(), Variant::boolean(true).get())) &&
           SUCCEEDED(document->setProperty(BString(L"SelectionLanguage").get(), Variant::string(L"XPath").get()));
}

std::wstring parseErrorText(IXMLDOMDocument2* document)
{
    ComPtr<IXMLDOMParseError> error;
    // A failed call or a null error object both yield the generic text rather than a second
    // exception thrown while one is already being reported.
    if (FAILED(document->get_parseError(error.put())) || !error) return L"unknown parser error";
    BString reason;
    long line = 0;
    std::wstring text = SUCCEEDED(error->get_reason(reason.put())) ? trimLineEnds(reason.text()) : std::wstring();
    if (text.empty()) text = L"unknown parser error";
    // The line is appended only when it is positive. A failure to open the file leaves no line to
    // report.
    if (SUCCEEDED(error->get_line(&line)) && line > 0) text += L" (line " + std::to_wstring(line) + L")";
    return text;
}

} // namespace

// what() returns the narrowed copy, so it is made once here and lives as long as the exception.
Error::Error(std::wstring message) : message_(std::move(message)), narrowMessage_(qiro::narrow(message_)) {}

// ---- Element

Element::Element() = default;
Element::Element(ComPtr<IXMLDOMElement> element) : element_(std::move(element)) {}
Element::Element(const Element&) = default;
Element::Element(Element&&) noexcept = default;
Element& Element::operator=(const Element&) = default;
Element& Element::operator=(Element&&) noexcept = default;
Element::~Element() = default;

template <class Visit>
void Element::forEachChild(const wchar_t* what, Visit visit) const
{
    // An empty Element visits nothing, so text gives an empty string and children gives no
    // elements.
    if (!element_) return;
    ComPtr<IXMLDOMNode> node;
    check(element_->get_firstChild(node.put()), what);
    while (node) {
        DOMNodeType type = NODE_INVALID;
        check(node->get_nodeType(&type), what);
        visit(node.get(), type);
        ComPtr<IXMLDOMNode> next;
        check(node->get_nextSibling(next.put()), what);
        // Move-assigning releases the node just visited. The current node's reference is held
        // until its sibling has been fetched.
        node = std::move(next);
    }
}

std::wstring Element::name() const
{
    if (!element_) return std::wstring();
    BString name;
    check(element_->get_nodeName(name.put()), L"Reading an element name");
    return name.text();
}

std::wstring Element::text() const
{
    std::wstring result;
    forEachChild(L"Reading element text", [&](IXMLDOMNode* node, DOMNodeType type) {
        // Comments, processing instructions and child elements add nothing. For
        // <Key>1<b>x</b>2</Key>, the result is "12".
        if (type != NODE_TEXT && type != NODE_CDATA_SECTION) return;
        Variant value;
        check(node->get_nodeValue(value.put()), L"Reading element text");
        result += value.text();
    });
    return result;
}

std::optional<std::wstring> Element::attribute(const std::wstring& name) const
{
    if (!element_) return std::nullopt;
    Variant value;
    const HRESULT result = element_->getAttribute(BString(name).get(), value.put());
    check(result, L"Reading an attribute");
    // A missing attribute returns S_FALSE with a non-string VARIANT, so both tests read it as
    // absent, not as an error.
    if (result != S_OK || !value.isString()) return std::nullopt;
    return value.text();
}

std::vector<Element> Element::children() const
{
    std::vector<Element> result;
    forEachChild(L"Reading child elements", [&](IXMLDOMNode* node, DOMNodeType type) {
        // Whitespace text between elements is skipped, so two Keyboard elements separated by line
        // breaks count as 2.
        if (type != NODE_ELEMENT) return;
        ComPtr<IXMLDOMElement> element;
        check(node->QueryInterface(iidDomElement, reinterpret_cast<void**>(element.put())), L"Reading child elements");
        result.emplace_back(std::move(element));
    });
    return result;
}

std::vector<Element> Element::childrenNamed(const std::wstring& name) const
{
    std::vector<Element> result;
    for (auto& child : children()) {
        if (child.name() == name) result.push_back(std::move(child));
    }
    return result;
}

std::vector<Element> Element::children(const std::wstring& path) const
{
    // Starts from this element and replaces the set once per name. For "Keys/Key" on Keyboard A,
    // the set becomes {first Keys, second Keys} and then the Keys' three Key children, 1, 2 and 3.
    std::vector<Element> current{*this};
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find(L'/', start);
        const std::wstring component = path.substr(start, slash == std::wstring::npos ? std::wstring::npos : slash - start);
        std::vector<Element> next;
        // An empty name matches nothing. This empties the set for "", "/Keys" and "Keys//Key", and
        // the loop then stops without reading the rest of the path.
        if (!component.empty()) {
            for (const auto& parent : current) {
                for (auto& child : parent.childrenNamed(component)) next.push_back(std::move(child));
            }
        }
        current = std::move(next);
        if (slash == std::wstring::npos || current.empty()) break;
        start = slash + 1;
    }
    return current;
}

Element Element::child(const std::wstring& path) const
{
    auto found = children(path);
    return found.empty() ? Element() : std::move(found.front());
}

// ---- Document

Document::Document()
{
    // Tried in this order. A candidate is skipped when its program id is unknown, creation fails
    // or it refuses a safety setting.
    static const wchar_t* const programIds[] = {L"Msxml2.DOMDocument.6.0", L"Msxml2.DOMDocument.4.0",
                                                L"Msxml2.DOMDocument"};
    for (const wchar_t* programId : programIds) {
        CLSID classId;
        if (FAILED(CLSIDFromProgID(programId, &classId))) continue;
        ComPtr<IXMLDOMDocument2> document;
        if (FAILED(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, iidDomDocument2,
                                    reinterpret_cast<void**>(document.put()))) ||
            !document)
            continue;
        if (!configure(document.get())) continue;
        document_ = std::move(document);
        return;
    }
    throw Error(L"No XML parser is available that can be made safe (MSXML 6.0, 4.0 or 3.0)");
}

Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

void Document::load(const std::wstring& path)
{
    // Only a moved-from Document has no parser, because the constructor throws rather than finish
    // without one.
    if (!document_) throw Error(L"The XML document was moved away");
    // Cleared before parsing, so a failed load also hides the root of an earlier successful load.
    loaded_ = false;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    const HRESULT result = document_->load(Variant::string(path).get(), &loaded);
    if (FAILED(result) || loaded != VARIANT_TRUE) {
        throw Error(L"Cannot read the XML file \"" + path + L"\": " + parseErrorText(document_.get()));
    }
    // Some parsers accept ProhibitDTD without honouring it; a declaration found afterwards
    // rejects the file all the same, so every parser reads the same files.
    ComPtr<IXMLDOMDocumentType> declaration;
    // Runs only after a successful parse, so a file that the parser rejected for its declaration
    // has already thrown above with the parser's reason.
    check(document_->get_doctype(declaration.put()), L"Reading the document type");
    if (declaration) {
        throw Error(L"Cannot read the XML file \"" + path + L"\": document type declarations are not allowed");
    }
    loaded_ = true;
}

Element Document::root() const
{
    // Both checks are needed: loaded_ alone would still be true in a moved-from object.
    if (!document_ || !loaded_) return Element();
    ComPtr<IXMLDOMElement> element;
    check(document_->get_documentElement(element.put()), L"Reading the root element");
    return Element(std::move(element));
}

} // namespace msxml
