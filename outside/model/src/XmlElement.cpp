/*
 * Parses a UTF-8 XML document into a tree of XmlElement nodes, keeping names as narrow bytes and
 * decoding attribute values and text into UTF-16 wide strings. parseXml creates a Parser over the
 * text. document() deals with byte-order marks and what surrounds the root, element() reads a
 * start tag and its attributes, and content() reads text, references, CDATA sections and children,
 * calling element() again for each child. All methods share one cursor and one line count, and
 * every error throws XmlSyntaxError with the current line. DOCTYPE and other declarations are
 * refused, so only the five predefined entities and character references are expanded.
 */
#include "model/XmlElement.h"

#include <cstdint>

namespace model {

// Linear search returning the first match. The pointer refers into `attributes` and stays valid
// only until that vector changes.
const std::wstring* XmlElement::attribute(std::string_view attributeName) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return &value;
    }
    return nullptr;
}

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Any byte at or above 0x80 counts, so UTF-8 names pass through as raw bytes without being
    // decoded.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
           c == '-' || c == '.' || u >= 0x80;
}

// Code points above U+FFFF become a surrogate pair. For U+1F600: 0x1F600 − 0x10000 = 0xF600,
// giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void appendCodePoint(std::wstring& out, std::uint32_t code)
{
    if (code >= 0x10000) {
        code -= 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<wchar_t>(code));
    }
}

// Follows the XML 1.0 character range: tab, LF and CR are allowed, other controls are not, and
// surrogates, U+FFFE, U+FFFF and anything above U+10FFFF are refused.
bool isAllowedCodePoint(std::uint32_t code)
{
    if (code == 0x9 || code == 0xA || code == 0xD) return true;
    if (code < 0x20) return false;
    if (code >= 0xD800 && code <= 0xDFFF) return false;
    return code <= 0x10FFFF && code != 0xFFFE && code != 0xFFFF;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    XmlElement document()
    {
        // UTF-16 byte-order marks are refused, because every later step decodes bytes as UTF-8.
        if (text_.size() >= 2 && ((text_[0] == '\xFF' && text_[1] == '\xFE') || (text_[0] == '\xFE' && text_[1] == '\xFF'))) {
            fail("UTF-16 documents are not read; save the file as UTF-8");
        }
        // A UTF-8 BOM is stepped over directly. It holds no newline, so line_ stays correct.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        skipMisc();
        if (atEnd() || peek() != '<') fail("no root element");
        // Depth starts at 1 for the root and grows by one per nested child, and element() checks
        // it against maxXmlDepth.
        XmlElement root = element(1);
        skipMisc();
        if (!atEnd()) fail("content after the root element");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw XmlSyntaxError(line_, message); }

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

    // All input is consumed through here, so line_ stays one plus the number of newlines read, and
    // every error message relies on that.
    char take()
    {
        if (atEnd()) fail("unexpected end of the document");
        const char c = text_[pos_++];
        if (c == '\n') ++line_;
        return c;
    }

    // The whole literal is checked before any of it is consumed, so the error names the expected
    // text.
    void expect(std::string_view literal)
    {
        if (!startsWith(literal)) fail("expected '" + std::string(literal) + "'");
        for (std::size_t i = 0; i < literal.size(); ++i) take();
    }

    void skipSpace()
    {
        while (!atEnd() && isSpace(peek())) take();
    }

    // Skips up to and including `terminator`.
    void skipPast(std::string_view terminator, const char* what)
    {
        // On a missing terminator the loop reaches the end and fails with the construct's name,
        // e.g. "unterminated comment".
        while (!startsWith(terminator)) {
            if (atEnd()) fail(std::string("unterminated ") + what);
            take();
        }
        expect(terminator);
    }

    // White space, comments and processing instructions around the root element.
    void skipMisc()
    {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                skipPast("-->", "comment");
            } else if (startsWith("<?")) {
                skipPast("?>", "processing instruction");
            } else if (startsWith("<!DOCTYPE") || startsWith("<!doctype")) {
                fail("document type declarations are not accepted");
            } else {
                return;
            }
        }
    }

    std::string name()
    {
        const std::size_t start = pos_;
        while (!atEnd() && isNameChar(peek())) take();
        // An empty name fails, so "< a>" and "<>" are rejected.
        if (pos_ == start) fail("expected a name");
        return std::string(text_.substr(start, pos_ - start));
    }

    // One UTF-8 encoded character, appended as UTF-16.
    void utf8Character(std::wstring& out)
    {
        const auto lead = static_cast<unsigned char>(take());
        std::uint32_t code = 0;
        int continuation = 0;
        // The lead byte fixes the sequence length. Bytes 0x80 to 0xBF and 0xF8 or higher match no
        // branch and fail.
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            continuation = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            continuation = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            continuation = 3;
        } else {
            fail("invalid UTF-8");
        }
        for (int i = 0; i < continuation; ++i) {
            if (atEnd()) fail("invalid UTF-8");
            const auto next = static_cast<unsigned char>(take());
            if ((next & 0xC0) != 0x80) fail("invalid UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        // Each sequence length has a smallest legal value, which rejects overlong forms: C0 80
        // decodes to 0, below 0x80, and fails. Four-byte values above U+10FFFF fail in
        // isAllowedCodePoint.
        static const std::uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < smallest[continuation] || !isAllowedCodePoint(code)) fail("invalid character");
        appendCodePoint(out, code);
    }

    void reference(std::wstring& out)
    {
        expect("&");
        if (peek() == '#') {
            take();
            const bool hex = peek() == 'x';
            if (hex) take();
            std::uint32_t code = 0;
            int digits = 0;
            while (!atEnd() && peek() != ';') {
                const char c = take();
                int digit = -1;
                if (c >= '0' && c <= '9') digit = c - '0';
                if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                // Capping at eight digits keeps the uint32_t from overflowing: eight hex digits
                // reach at most 0xFFFFFFFF and eight decimal digits 99999999. Values that are too
                // large are then refused by isAllowedCodePoint, and leading zeros count toward the
                // eight.
                if (digit < 0 || ++digits > 8) fail("invalid character reference");
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
            }
            expect(";");
            // "&#;" and "&#x;" contain no digits and fail.
            if (digits == 0 || !isAllowedCodePoint(code)) fail("invalid character reference");
            appendCodePoint(out, code);
            return;
        }
        const std::string entity = name();
        expect(";");
        if (entity == "lt") out.push_back(L'<');
        else if (entity == "gt") out.push_back(L'>');
        else if (entity == "amp") out.push_back(L'&');
        else if (entity == "quot") out.push_back(L'"');
        else if (entity == "apos") out.push_back(L'\'');
        else fail("unknown entity '" + entity + "'");
    }

    // Characters are kept as written, so tabs and newlines inside a value reach the caller
    // unchanged.
    std::wstring attributeValue()
    {
        const char quote = take();
        if (quote != '"' && quote != '\'') fail("attribute value without quotes");
        std::wstring value;
        // peek() returns '\0' at the end, which never equals the quote, so the atEnd test inside
        // the loop catches an unterminated value.
        while (peek() != quote) {
            if (atEnd()) fail("unterminated attribute value");
            if (peek() == '<') fail("'<' in an attribute value");
            if (peek() == '&') {
                reference(value);
            } else {
                utf8Character(value);
            }
        }
        take();
        return value;
    }

    XmlElement element(int depth)
    {
        if (depth > maxXmlDepth) fail("elements nested too deeply");
        XmlElement result;
        // The line is taken before '<' is consumed, so errors about this element report the line
        // of its start tag.
        result.line = line_;
        expect("<");
        result.name = name();
        for (;;) {
            // Recorded before skipping, so an attribute needs white space before it: <a
            // b="1"c="2"> fails while <a b="1"/> passes.
            const bool spaced = !atEnd() && isSpace(peek());
            skipSpace();
            if (startsWith("/>")) {
                expect("/>");
                return result;
            }
            if (peek() == '>') {
                take();
                break;
            }
            if (!spaced) fail("expected white space, '>' or '/>'");
            std::string key = name();
            skipSpace();
            expect("=");
            skipSpace();
            // Duplicate keys fail. Attributes are stored in document order.
            if (result.attribute(key) != nullptr) fail("attribute '" + key + "' given twice");
            result.attributes.emplace_back(std::move(key), attributeValue());
        }
        content(result, depth);
        return result;
    }

    // Every text run, reference and CDATA section is appended to one parent.text, so <a>x<b/>y</a>
    // gives "xy". White space is kept untrimmed.
    void content(XmlElement& parent, int depth)
    {
        for (;;) {
            if (atEnd()) fail("element '" + parent.name + "' is not closed");
            if (startsWith("</")) {
                expect("</");
                const std::string closing = name();
                // The closing name must match exactly. White space may come before '>' but not
                // after '</'.
                if (closing != parent.name) fail("'" + closing + "' closes '" + parent.name + "'");
                skipSpace();
                expect(">");
                return;
            }
            if (startsWith("<!--")) {
                skipPast("-->", "comment");
            } else if (startsWith("<![CDATA[")) {
                expect("<![CDATA[");
                while (!startsWith("]]>")) {
                    if (atEnd()) fail("unterminated CDATA section");
                    utf8Character(parent.text);
                }
                expect("]]>");
            } else if (startsWith("<?")) {
                skipPast("?>", "processing instruction");
            } else if (startsWith("<!")) {
                fail("declarations are not accepted inside elements");
            } else if (peek() == '<') {
                parent.children.push_back(element(depth + 1));
            } else if (peek() == '&') {
                reference(parent.text);
            } else {
                utf8Character(parent.text);
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

XmlElement parseXml(std::string_view document) { return Parser(document).document(); }

} // namespace model
