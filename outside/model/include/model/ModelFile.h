#pragma once

// The description of a model as a file (system\status\Model.xml in the installation):
//
//   <Model>
//     <Item Name="Mixer">
//       <Collection Name="Channels">
//         <Item Name="Channel 1">
//           <Attribute Name="Mute" Type="Long" Value="0"/>
//         </Item>
//       </Collection>
//     </Item>
//   </Model>
//
// An Item directly inside Model or another Item goes into that item's collection "Items"; a
// Collection groups the items of another named collection. Attribute types and values:
//   Long, Double       Value a decimal number (default 0), read in the classic locale
//   String             Value the text (default empty)
//   LongVector         Value blank-separated numbers (default none); Size pads with zeros
//   StringVector       one child <Element> per entry, its text kept as written
//   ItemReference      starts as the invalid reference
// Names must be unique among an item's attributes and within a collection. Anything else (an
// unknown element, XML attribute or type, a malformed number, malformed XML) is an error.

#include "model/ItemImpl.h"
#include "model/XmlElement.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace model {

class ModelFileError : public std::exception {
public:
    explicit ModelFileError(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& message() const { return message_; }
    const char* what() const noexcept override { return "invalid model description"; }

private:
    std::wstring message_;
};

// Adds the items and attributes described by the root element <Model> to `root`.
void buildModel(ItemContent& root, const XmlElement& model);

// Parses a UTF-8 document and adds what it describes to `root`.
void buildModel(ItemContent& root, std::string_view document);

// Reads the file at `path` into a new root item named `rootName`. Every failure is a
// ModelFileError whose message names the file and the reason.
std::unique_ptr<ItemImpl> loadModelFile(const std::wstring& path, const std::string& rootName);

} // namespace model
