// The model description reader's XML layer.

#include "model/XmlElement.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using model::parseXml;

// Each case gives the root's text and attribute a after decoding: predefined entities and decimal
// or hexadecimal character references are resolved, CDATA is kept as written, comments, the
// declaration and a UTF-8 byte-order mark are skipped, white space survives, and UTF-8 is widened,
// including a four-byte character beyond the basic plane.
TEST(XmlElement, ReadsTextAttributesAndChildren)
{
    struct Case {
        const char* label;
        std::string document;
        std::wstring rootText;
        std::wstring attributeA;
    };
    const Case cases[] = {
        {"plain", "<R a=\"x\">t</R>", L"t", L"x"},
        {"single quotes", "<R a='x y'/>", L"", L"x y"},
        {"predefined entities", "<R a=\"&lt;&gt;&amp;&quot;&apos;\">&lt;b&gt;</R>", L"<b>", L"<>&\"'"},
        {"character references", "<R a=\"&#65;&#x42;\">&#xE9;&#233;</R>", L"\u00e9\u00e9", L"AB"},
        {"CDATA kept literally", "<R a=\"\"><![CDATA[<&>]]></R>", L"<&>", L""},
        {"comments and declaration skipped", "<?xml version=\"1.0\"?><!-- c --><R a=\"1\"><!-- in -->x</R><!-- end -->",
         L"x", L"1"},
        {"byte-order mark", "\xEF\xBB\xBF<R a=\"1\">x</R>", L"x", L"1"},
        {"white space kept", "<R a=\" \"> </R>", L" ", L" "},
        {"UTF-8 text", "<R a=\"\xC3\xA9\">\xE2\x82\xAC\xF0\x9F\x8E\xB5</R>", L"\u20ac\U0001F3B5", L"\u00e9"},
    };
    for (const auto& c : cases) {
        const model::XmlElement root = parseXml(c.document);
        EXPECT_EQ(root.name, "R") << c.label;
        EXPECT_EQ(root.text, c.rootText) << c.label;
        ASSERT_NE(root.attribute("a"), nullptr) << c.label;
        EXPECT_EQ(*root.attribute("a"), c.attributeA) << c.label;
        // An absent attribute gives null rather than an empty string.
        EXPECT_EQ(root.attribute("b"), nullptr) << c.label;
    }
}

TEST(XmlElement, KeepsChildrenInOrderWithLines)
{
    const model::XmlElement root = parseXml("<A>\n  <B n=\"1\"/>\n  <C>\n    <B n=\"2\"></B>\n  </C>\n  <B n=\"3\"/>\n</A>");
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].name, "B");
    EXPECT_EQ(root.children[1].name, "C");
    EXPECT_EQ(*root.children[2].attribute("n"), L"3");
    EXPECT_EQ(root.children[1].children[0].line, 4);
}

TEST(XmlElement, RefusesMalformedAndUnsafeDocuments)
{
    struct Case {
        const char* label;
        std::string document;
        int line;
    };
    std::string deep;
    // Builds maxXmlDepth + 1 opening tags, one level more than allowed.
    for (int i = 0; i <= model::maxXmlDepth; ++i) deep += "<a>";
    const Case cases[] = {
        {"empty", "", 1},
        {"text only", "hello", 1},
        {"unclosed", "<A><B></B>", 1},
        {"mismatched end", "<A>\n<B></C></A>", 2},
        {"two roots", "<A/><B/>", 1},
        {"unknown entity", "<A>&nbsp;</A>", 1},
        {"document type", "<!DOCTYPE A [<!ENTITY e \"x\">]><A>&e;</A>", 1},
        {"attribute twice", "<A x=\"1\" x=\"2\"/>", 1},
        {"unquoted attribute", "<A x=1/>", 1},
        {"attributes not separated", "<A x=\"1\"y=\"2\"/>", 1},
        {"invalid UTF-8", "<A>\xC3</A>", 1},
        {"overlong UTF-8", "<A>\xC0\xAF</A>", 1},
        {"control character reference", "<A>&#1;</A>", 1},
        {"UTF-16", "\xFF\xFE<\0A\0/\0>\0", 1},
        {"nested too deeply", deep, 1},
    };
    for (const auto& c : cases) {
        // Stays empty when parseXml accepts the document, so the comparison then fails.
        std::optional<int> line;
        try {
            parseXml(c.document);
        } catch (const model::XmlSyntaxError& error) {
            line = error.line();
        }
        EXPECT_EQ(line, c.line) << c.label;
    }
}

} // namespace
