// The "Xml" plug-in loaded as the host loads it: the parser's reading of text, paths of child
// elements, and its exceptions caught on this side of the library boundary.

#include "model_test/LoadedPlugin.h"
#include "qiro/Text.h"
#include "qiro_test/FakePlugins.h"
#include "qiro_test/paths.h"
#include "xml/Xml.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Loads QiroXml.dll once for the whole suite and starts its plug-in; each test writes its own file
// into a temporary folder and reads it through a fresh document.
class XmlPlugin : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        library_ = std::make_unique<model_test::LoadedPlugin>(L"QiroXml.dll");
        plugin_ = static_cast<xml::QiroXml*>(library_->get());
        ASSERT_NE(plugin_, nullptr);
        // The registry lives only during the call to start, and the Xml plug-in's start does not
        // use it.
        qiro_test::FakePlugins registry;
        ASSERT_TRUE(plugin_->start(&registry));
    }

    static void TearDownTestSuite()
    {
        // The plug-in is stopped before the library is released, because its code lives in that
        // library.
        if (plugin_ != nullptr) plugin_->stop();
        plugin_ = nullptr;
        library_.reset();
    }

    void SetUp() override
    {
        // A failed suite setup leaves plugin_ null, so each test stops here instead of
        // dereferencing it.
        ASSERT_NE(plugin_, nullptr);
        ASSERT_EQ(plugin_->getName(), L"Xml");
    }

    // Writes the bytes to a file and returns its root element, which must be named "Root".
    std::unique_ptr<xml::Node> rootOf(const std::string& bytes)
    {
        folder_.write(L"file.xml", bytes);
        // The document is kept in a member so that later checks can reuse it, as
        // FailedLoadForgetsTheEarlierFile does after rootOf.
        document_ = plugin_->getService()->createDocument();
        document_->load(folder_.file(L"file.xml"));
        return document_->getRootNode(L"Root");
    }

    static inline std::unique_ptr<model_test::LoadedPlugin> library_;
    static inline xml::QiroXml* plugin_ = nullptr;
    qiro_test::TemporaryDirectory folder_;
    std::unique_ptr<xml::Document> document_;
};

// Writes the UTF-16 byte order mark FF FE, then each code unit low byte first; for example 'A'
// (0x41) becomes the bytes 41 00.
std::string utf16File(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

struct TextCase {
    const char* what;
    std::string file;
    const wchar_t* expected;
};

TEST_F(XmlPlugin, ElementTextIsReadAsWritten)
{
    // The cases check that entities, CDATA, comments, encodings and white space reach getValue as
    // the text a reader sees, and that child elements add nothing to it.
    const TextCase cases[] = {
        {"entities", "<Root><V>a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos; &#65;&#x42;</V></Root>",
         L"a <b> & \"c\" 'd' AB"},
        {"CDATA", "<Root><V>x<![CDATA[<no tag> & ]]>y</V></Root>", L"x<no tag> & y"},
        {"comments", "<!-- a --><Root><!-- b --><V>a<!-- c -->b</V></Root>", L"ab"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><Root><V>\xC3\xA4\xE2\x82\xAC</V></Root>",
         L"\u00E4\u20AC"},
        {"UTF-16 with BOM", utf16File(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><Root><V>\u00E4\u20AC</V></Root>"),
         L"\u00E4\u20AC"},
        {"single space", "<Root><V> </V></Root>", L" "},
        {"white space around words", "<Root><V>  two  words\n\t</V></Root>", L"  two  words\n\t"},
        {"empty element", "<Root><V/></Root>", L""},
        {"child elements are not text", "<Root><V>a<W>inner</W>b</V></Root>", L"ab"},
    };
    for (const auto& row : cases) {
        auto root = rootOf(row.file);
        EXPECT_EQ(root->getNode("V")->getValue(), row.expected) << row.what;
        // The narrow and wide readers must agree on every case.
        EXPECT_EQ(root->getNode(L"V")->getValueAsString(), qiro::narrow(row.expected)) << row.what;
    }
}

TEST_F(XmlPlugin, PathsListChildElementsInDocumentOrder)
{
    auto root = rootOf("<Root><Keys><Key>1</Key><Other/><Key>2</Key></Keys><Keys><Key>3</Key></Keys>"
                       "<Name>n</Name></Root>");
    // A path collects Key elements from every Keys child in document order, skipping the Other
    // element between them.
    const auto keys = root->getNodes("Keys/Key");
    ASSERT_EQ(keys->getCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(keys->getNode(i)->getValueAsLong(), static_cast<long>(i + 1));
    EXPECT_EQ(root->getNodes(L"Keys")->getCount(), 2u);
    EXPECT_EQ(root->getNodes("Missing")->getCount(), 0u);

    // Without a name, getNodes lists every child element: two Keys and one Name.
    const auto all = root->getNodes();
    ASSERT_EQ(all->getCount(), 3u);
    EXPECT_EQ(all->getNode(2)->getName(), L"Name");

    EXPECT_TRUE(root->hasNode("Keys/Key"));
    EXPECT_TRUE(root->hasNode(L"Name"));
    // For a path that does not exist, hasNode gives false instead of throwing.
    EXPECT_FALSE(root->hasNode("Keys/Name"));
    // A path given to getNode yields its first match, so the text is "1".
    EXPECT_EQ(root->getNode("Keys/Key")->getText(), "1");
}

TEST_F(XmlPlugin, MissingElementsAndAttributesThrowNamingThem)
{
    auto root = rootOf("<Root><Table Name=\"Gain\" maxIndex=\" -3\"/></Root>");
    // Passes when the call throws a qiro::Exception whose message contains the given name, and
    // records a failure when nothing is thrown.
    const auto expectNamed = [](auto call, const std::wstring& name) {
        try {
            call();
            ADD_FAILURE() << "nothing thrown for " << qiro::narrow(name);
        } catch (const qiro::Exception& error) {
            EXPECT_NE(error.getMessage().find(name), std::wstring::npos) << qiro::narrow(error.getMessage());
        }
    };
    expectNamed([&] { root->getNode("Increment"); }, L"Increment");
    expectNamed([&] { root->getNode(L"Table/Entry"); }, L"Table/Entry");
    // The Table list has one element, so index 1 throws with a message naming the index.
    expectNamed([&] { root->getNodes("Table")->getNode(1); }, L"1");

    auto attributes = root->getNode("Table")->getAttributes();
    EXPECT_TRUE(attributes->hasAttribute(L"Name"));
    EXPECT_FALSE(attributes->hasAttribute(L"minIndex"));
    EXPECT_EQ(attributes->getAttribute(L"Name")->getValue(), L"Gain");
    // A leading space and sign are accepted, so " -3" reads as -3.
    EXPECT_EQ(attributes->getAttribute(L"maxIndex")->getValueAsLong(), -3);
    expectNamed([&] { attributes->getAttribute(L"minIndex"); }, L"minIndex");
}

TEST_F(XmlPlugin, NumbersInElementText)
{
    auto root = rootOf("<Root><A>-10.5</A><B> 42 </B><C>none</C><D/></Root>");
    EXPECT_DOUBLE_EQ(root->getNode("A")->getValueAsDouble(), -10.5);
    EXPECT_EQ(root->getNode("A")->getValueAsLong(), -10);
    EXPECT_EQ(root->getNode("B")->getValueAsLong(), 42);
    EXPECT_EQ(root->getNode("C")->getValueAsLong(), 0);
    EXPECT_DOUBLE_EQ(root->getNode("C")->getValueAsDouble(), 0.0);
    // An empty element has empty text, which reads as 0.
    EXPECT_EQ(root->getNode("D")->getValueAsLong(), 0);
}

struct OpenCase {
    const char* what;
    const char* file; // null: no file at all
    const wchar_t* root;
};

TEST_F(XmlPlugin, UnreadableFilesAndOtherRootsThrowOpenFailed)
{
    // Each case must end in OpenFailedException with a non-empty message, thrown either by load or
    // by getRootNode.
    const OpenCase cases[] = {
        {"missing file", nullptr, L"Root"},
        {"malformed", "<Root><Open></Root>", L"Root"},
        {"empty file", "", L"Root"},
        {"two roots", "<Root/><Root/>", L"Root"},
        {"other root", "<Tables/>", L"Root"},
        {"root name differs in case", "<root/>", L"Root"},
        {"document type declaration", "<!DOCTYPE Root [<!ENTITY e \"text\">]><Root>&e;</Root>", L"Root"},
    };
    for (const auto& row : cases) {
        auto document = plugin_->getService()->createDocument();
        const std::wstring path = folder_.file(L"open.xml");
        // The file is removed first, so that the missing-file case finds nothing left behind by an
        // earlier row.
        DeleteFileW(path.c_str());
        if (row.file != nullptr) folder_.write(L"open.xml", row.file);
        try {
            document->load(path);
            document->getRootNode(row.root);
            ADD_FAILURE() << row.what << ": nothing thrown";
        } catch (const xml::OpenFailedException& error) {
            EXPECT_FALSE(error.getMessage().empty()) << row.what;
        }
    }
}

TEST_F(XmlPlugin, FailedLoadForgetsTheEarlierFile)
{
    auto root = rootOf("<Root/>");
    const std::wstring broken = folder_.file(L"broken.xml");
    folder_.write(L"broken.xml", "<Root>");
    // After the failed load the document holds nothing, so asking for the root throws instead of
    // serving the earlier file.
    EXPECT_THROW(document_->load(broken), xml::OpenFailedException);
    EXPECT_THROW(document_->getRootNode(L"Root"), xml::OpenFailedException);
    // Nodes taken before stay usable.
    EXPECT_EQ(root->getName(), L"Root");
}

} // namespace
