#pragma once

// Reading XML files through the platform's MSXML parser. Documents are made safe to read
// untrusted files: no DTD processing, no external entities, no validation. White space in
// element text is kept as written. Every failure throws msxml::Error; a missing child element
// or attribute is not a failure and reads as empty.

#include "msxml/Com.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

struct IXMLDOMDocument2;
struct IXMLDOMElement;

namespace msxml {

class Error : public std::exception {
public:
    explicit Error(std::wstring message);
    const std::wstring& message() const { return message_; }
    const char* what() const noexcept override { return narrowMessage_.c_str(); }

private:
    std::wstring message_;
    std::string narrowMessage_;
};

// An element of a loaded document; default-constructed it is empty (no element).
class Element {
public:
    Element();
    explicit Element(ComPtr<IXMLDOMElement> element);
    Element(const Element&);
    Element(Element&&) noexcept;
    Element& operator=(const Element&);
    Element& operator=(Element&&) noexcept;
    ~Element();

    explicit operator bool() const { return static_cast<bool>(element_); }

    std::wstring name() const;
    // The element's own text and CDATA content, concatenated in order, white space kept.
    std::wstring text() const;
    std::optional<std::wstring> attribute(const std::wstring& name) const;

    // Child elements in document order: all of them, or those reached by a path of element
    // names joined by "/" ("Keys/Key": every Key of every Keys child).
    std::vector<Element> children() const;
    std::vector<Element> children(const std::wstring& path) const;
    // The first element `children(path)` would give; empty when there is none.
    Element child(const std::wstring& path) const;

private:
    std::vector<Element> childrenNamed(const std::wstring& name) const;
    // Calls visit(IXMLDOMNode*, DOMNodeType) for every child node in order.
    template <class Visit>
    void forEachChild(const wchar_t* what, Visit visit) const;

    Apartment apartment_;
    ComPtr<IXMLDOMElement> element_;
};

class Document {
public:
    Document(); // creates the parser; throws msxml::Error when none is available
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    // Reads and parses a file; the message of a failure names the file and the parser's reason.
    void load(const std::wstring& path);
    // The root element; empty unless the last load succeeded.
    Element root() const;

private:
    Apartment apartment_;
    ComPtr<IXMLDOMDocument2> document_;
    bool loaded_ = false;
};

} // namespace msxml
