/*
 * Implements the Xml service's document, node, node list and attribute interfaces over
 * msxml::Document and msxml::Element. DocumentImpl::load parses a file, and getRootNode checks the
 * root's name before it hands out a NodeImpl. Nodes hand out child nodes, lists of child elements
 * and attribute views, and each of these holds an msxml::Element. Reads go through guarded, so an
 * msxml::Error surfaces as ReadFailedException, while load and getRootNode report failures as
 * OpenFailedException. A missing child, attribute or list index throws a not-found exception that
 * names what was sought.
 */
#include "xmlservice/XmlService.h"

#include "msxml/Dom.h"
#include "qiro/Text.h"
#include "xmlservice/NumberText.h"

#include <optional>
#include <vector>

namespace xmlservice {
namespace {

// A failure of the parser while reading an already loaded document.
class ReadFailedException : public qiro::ExceptionImpl<qiro::Exception> {
public:
    explicit ReadFailedException(const std::wstring& message) : ExceptionImpl(message) {}
};

// Runs a read on the helper and turns its failures into the service's exception family.
template <class Read>
auto guarded(Read read) -> decltype(read())
{
    // The return type follows read's, so one wrapper serves strings, optionals, elements and
    // vectors; only msxml::Error is translated, and other exceptions pass through as thrown.
    try {
        return read();
    } catch (const msxml::Error& error) {
        throw ReadFailedException(error.message());
    }
}

class AttributeImpl final : public xml::Attribute {
public:
    explicit AttributeImpl(std::wstring value) : value_(std::move(value)) {}
    std::wstring getValue() override { return value_; }
    // Uses the same parse as element text: " -3" gives -3, and text without a leading number gives
    // 0.
    long getValueAsLong() override { return parseLong(value_); }

private:
    std::wstring value_;
};

class AttributesImpl final : public xml::Attributes {
public:
    explicit AttributesImpl(msxml::Element element) : element_(std::move(element)) {}

    std::unique_ptr<xml::Attribute> getAttribute(const std::wstring& name) override
    {
        // An empty optional means the element lacks the attribute; that becomes a not-found
        // exception naming both the attribute and the element, while hasAttribute turns the same
        // empty result into false.
        const auto value = guarded([&] { return element_.attribute(name); });
        if (!value) {
            throw qiro::NotFoundExceptionImpl(L"XML attribute \"" + name + L"\" not found on element \"" +
                                              guarded([&] { return element_.name(); }) + L"\"");
        }
        return std::make_unique<AttributeImpl>(*value);
    }

    bool hasAttribute(const std::wstring& name) override
    {
        return guarded([&] { return element_.attribute(name).has_value(); });
    }

private:
    msxml::Element element_;
};

class NodeListImpl final : public xml::NodeList {
public:
    explicit NodeListImpl(std::vector<msxml::Element> elements) : elements_(std::move(elements)) {}
    std::unique_ptr<xml::Node> getNode(unsigned index) override;
    unsigned getCount() override { return static_cast<unsigned>(elements_.size()); }

private:
    std::vector<msxml::Element> elements_;
};

class NodeImpl final : public xml::Node {
public:
    explicit NodeImpl(msxml::Element element) : element_(std::move(element)) {}

    // The narrow overloads widen the name and forward it, so both spellings behave alike; the
    // tests show that names may be paths such as "Keys/Key".
    std::unique_ptr<xml::Node> getNode(const std::string& name) override { return getNode(qiro::widen(name)); }
    std::unique_ptr<xml::Node> getNode(const std::wstring& name) override
    {
        auto child = guarded([&] { return element_.child(name); });
        if (!child) {
            throw qiro::NotFoundExceptionImpl(L"XML element \"" + name + L"\" not found in element \"" +
                                              guarded([&] { return element_.name(); }) + L"\"");
        }
        return std::make_unique<NodeImpl>(std::move(child));
    }

    std::unique_ptr<xml::NodeList> getNodes(const std::string& name) override { return getNodes(qiro::widen(name)); }
    std::unique_ptr<xml::NodeList> getNodes(const std::wstring& name) override
    {
        // A name that matches nothing gives an empty list, not an exception as getNode does.
        return std::make_unique<NodeListImpl>(guarded([&] { return element_.children(name); }));
    }

    bool hasNode(const std::string& name) override { return hasNode(qiro::widen(name)); }
    bool hasNode(const std::wstring& name) override
    {
        return guarded([&] { return static_cast<bool>(element_.child(name)); });
    }

    std::unique_ptr<xml::NodeList> getNodes() override
    {
        return std::make_unique<NodeListImpl>(guarded([&] { return element_.children(); }));
    }

    std::unique_ptr<xml::Attributes> getAttributes() override { return std::make_unique<AttributesImpl>(element_); }

    std::string getValueAsString() override { return qiro::narrow(getValue()); }
    std::wstring getValue() override
    {
        return guarded([&] { return element_.text(); });
    }
    std::string getText() override { return getValueAsString(); }
    // Parsing stops at the point, so text "-10.5" gives -10 here and -10.5 from getValueAsDouble.
    long getValueAsLong() override { return parseLong(getValue()); }
    double getValueAsDouble() override { return parseDouble(getValue()); }
    std::wstring getName() override
    {
        return guarded([&] { return element_.name(); });
    }

private:
    msxml::Element element_;
};

std::unique_ptr<xml::Node> NodeListImpl::getNode(unsigned index)
{
    // An index equal to the size is already outside the list: index 1 in a one-element list
    // throws.
    if (index >= elements_.size()) {
        throw qiro::NotFoundExceptionImpl(L"XML element index " + std::to_wstring(index) + L" not in a list of " +
                                          std::to_wstring(elements_.size()));
    }
    return std::make_unique<NodeImpl>(elements_[index]);
}

class DocumentImpl final : public xml::Document {
public:
    void load(const std::wstring& path) override
    {
        try {
            // A new parser each time: a failed load leaves no earlier content behind.
            document_.reset();
            msxml::Document document;
            document.load(path);
            // The document and path_ are set only after load returned without an error.
            document_ = std::move(document);
            path_ = path;
        } catch (const msxml::Error& error) {
            throw xml::OpenFailedExceptionImpl(error.message());
        }
    }

    std::unique_ptr<xml::Node> getRootNode(const std::wstring& name) override
    {
        // Reached before any successful load, or after a failed one.
        if (!document_) throw xml::OpenFailedExceptionImpl(L"No XML file is loaded (root element \"" + name + L"\")");
        msxml::Element root;
        try {
            root = document_->root();
            const std::wstring rootName = root.name();
            // The name must match exactly, case included, so "root" is refused when "Root" is
            // asked for.
            if (!root || rootName != name) {
                throw xml::OpenFailedExceptionImpl(L"The XML file \"" + path_ + L"\" has the root element \"" +
                                                   rootName + L"\", not \"" + name + L"\"");
            }
        } catch (const msxml::Error& error) {
            throw xml::OpenFailedExceptionImpl(error.message());
        }
        // The tests show that a root handed out here keeps answering after a later load of the
        // document fails.
        return std::make_unique<NodeImpl>(std::move(root));
    }

private:
    std::optional<msxml::Document> document_;
    std::wstring path_;
};

} // namespace

// Each document starts empty; load must succeed before getRootNode can return a node.
std::unique_ptr<xml::Document> XmlService::createDocument() { return std::make_unique<DocumentImpl>(); }

} // namespace xmlservice
