#pragma once

// The XML reader service of the outside plug-in "Xml". Every object is returned in a
// std::unique_ptr and belongs to the caller.

#include "qiro/Exception.h"
#include "qiro/Plugin.h"

#include <memory>
#include <string>

namespace xml {

class Node;
class NodeList;
class Attributes;
class Attribute;

// Thrown when a file cannot be opened or parsed, or its root element bears another name.
class OpenFailedException : public qiro::Exception {};

class OpenFailedExceptionImpl : public qiro::ExceptionImpl<OpenFailedException> {
public:
    explicit OpenFailedExceptionImpl(const std::wstring& message) : ExceptionImpl(message) {}
};

class Document {
public:
    virtual ~Document() = default;
    virtual void load(const std::wstring& path) = 0;
    virtual std::unique_ptr<Node> getRootNode(const std::wstring& name) = 0;
};

// An element. A missing child element or attribute throws a qiro::Exception naming it.
class Node {
public:
    virtual ~Node() = default;
    virtual std::unique_ptr<Node> getNode(const std::string& name) = 0;
    virtual std::unique_ptr<Node> getNode(const std::wstring& name) = 0;
    // `name` may be a path of element names joined by "/" ("Keys/Key").
    virtual std::unique_ptr<NodeList> getNodes(const std::string& name) = 0;
    virtual std::unique_ptr<NodeList> getNodes(const std::wstring& name) = 0;
    virtual bool hasNode(const std::string& name) = 0;
    virtual bool hasNode(const std::wstring& name) = 0;
    virtual std::unique_ptr<NodeList> getNodes() = 0;
    virtual std::unique_ptr<Attributes> getAttributes() = 0;
    virtual std::string getValueAsString() = 0;
    virtual std::wstring getValue() = 0;
    virtual std::string getText() = 0;
    // Decimal numbers in the classic locale; text that is no number gives 0.
    virtual long getValueAsLong() = 0;
    virtual double getValueAsDouble() = 0;
    virtual std::wstring getName() = 0;
};

class NodeList {
public:
    virtual ~NodeList() = default;
    virtual std::unique_ptr<Node> getNode(unsigned index) = 0;
    virtual unsigned getCount() = 0;
};

class Attributes {
public:
    virtual ~Attributes() = default;
    virtual std::unique_ptr<Attribute> getAttribute(const std::wstring& name) = 0;
    virtual bool hasAttribute(const std::wstring& name) = 0;
};

class Attribute {
public:
    virtual ~Attribute() = default;
    virtual std::wstring getValue() = 0;
    virtual long getValueAsLong() = 0;
};

class Xml {
public:
    virtual std::unique_ptr<Document> createDocument() = 0;

protected:
    ~Xml() = default;
};

using QiroXml = qiro::ServicePlugin<Xml>;

} // namespace xml
