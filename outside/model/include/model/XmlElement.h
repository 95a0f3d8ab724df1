#pragma once

// A small, self-contained reader for the model's description file: UTF-8 (optional byte-order
// mark), elements, attributes, character data, CDATA sections, comments, processing instructions
// and the five predefined entities plus character references. Document type declarations are
// refused (no DTD, no external entities); so is nesting deeper than maxXmlDepth. Pure code.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace model {

inline constexpr int maxXmlDepth = 64;

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::wstring>> attributes; // in document order
    std::wstring text;                                            // character data, white space kept
    std::vector<XmlElement> children;
    int line = 0;                                                 // of the start tag, from 1

    // The attribute's value, or null when the element has none of that name.
    const std::wstring* attribute(std::string_view attributeName) const;
};

class XmlSyntaxError : public std::runtime_error {
public:
    XmlSyntaxError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line)
    {
    }
    int line() const { return line_; }

private:
    int line_;
};

// Parses a whole document and returns its root element; throws XmlSyntaxError.
XmlElement parseXml(std::string_view document);

} // namespace model
