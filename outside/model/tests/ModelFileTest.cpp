// Building a model from its description, and what the builder refuses.

#include "model/ModelFile.h"

#include "qiro_test/paths.h"

#include <gtest/gtest.h>

namespace {

using model::ItemImpl;

// Wraps body in the XML declaration and the Model root element; a different root such as Status is
// refused.
std::string document(const std::string& body) { return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Model>\n" + body + "</Model>\n"; }

TEST(ModelFile, BuildsItemsCollectionsAndEveryValueType)
{
    ItemImpl root("Status");
    // One description covering nested items, a collection and each attribute Type checked below.
    model::buildModel(root, document(R"(
  <Item Name="Mixer">
    <Collection Name="Channels">
      <Item Name="Channel 1">
        <Attribute Name="Mute" Type="Long" Value="1"/>
        <Attribute Name="Fader" Type="Double" Value="-10.5"/>
        <Attribute Name="Long Label" Type="String" Value=" "/>
      </Item>
    </Collection>
  </Item>
  <Item Name="Keyboard">
    <Item Name="ExternalKeyboard">
      <Attribute Name="VirtualKeyValues" Type="LongVector" Size="256"/>
      <Attribute Name="Start" Type="LongVector" Value="3 -4" Size="3"/>
      <Attribute Name="Columns" Type="StringVector"><Element>A</Element><Element> </Element></Attribute>
      <Attribute Name="Strip" Type="ItemReference"/>
      <Attribute Name="Plain" Type="Long"/>
    </Item>
  </Item>
)"));
    const ItemImpl& mixer = *root.items().find("Mixer");
    const ItemImpl& channel = *mixer.collection("Channels")->find("Channel 1");
    // Type "Long" with Value "1" reads back as the number 1.
    EXPECT_EQ(channel.attribute("Mute")->getValueAsLong(), 1);
    EXPECT_EQ(channel.attribute("Fader")->getValueType(), qiro::ValueTypeDouble);
    EXPECT_EQ(channel.attribute("Fader")->getValueAsDouble(), -10.5);
    // A value of a single space is kept, not trimmed to empty.
    EXPECT_EQ(channel.attribute("Long Label")->getValueAsString(), L" ");

    const ItemImpl& external = *root.items().find("Keyboard")->items().find("ExternalKeyboard");
    // With Size and no Value a LongVector is Size zeros; with both, the values are padded with
    // zeros up to Size, so "3 -4" with Size 3 gives {3, -4, 0}.
    EXPECT_EQ(external.attribute("VirtualKeyValues")->getValueAsLongVector(), std::vector<long>(256, 0));
    EXPECT_EQ(external.attribute("Start")->getValueAsLongVector(), (std::vector<long>{3, -4, 0}));
    EXPECT_EQ(external.attribute("Columns")->getValueAsStringVector(), (std::vector<std::wstring>{L"A", L" "}));
    EXPECT_EQ(external.attribute("Strip")->getValueType(), qiro::ValueTypeItemReference);
    // An ItemReference without a Value refers to no item.
    EXPECT_EQ(external.attribute("Strip")->getValueAsItemReference().item, nullptr);
    // Value is optional for a Long too; only its type is checked.
    EXPECT_EQ(external.attribute("Plain")->getValueType(), qiro::ValueTypeLong);
}

// Each description must throw ModelFileError whose message contains the mentioned text, naming the
// offending value, XML attribute or rule: a comma decimal, a vector longer than its Size,
// duplicate names and an attribute directly in a Collection are all refused.
TEST(ModelFile, RefusesDescriptionsItCannotBuild)
{
    struct Case {
        const char* label;
        std::string text;
        const wchar_t* mentioned;
    };
    const Case cases[] = {
        {"unknown type", document("<Item Name=\"A\"><Attribute Name=\"B\" Type=\"Boolean\"/></Item>"), L"Boolean"},
        {"missing type", document("<Item Name=\"A\"><Attribute Name=\"B\"/></Item>"), L"Type"},
        {"malformed XML", "<Model><Item Name=\"A\"></Model>", L"malformed"},
        {"wrong root", "<Status/>", L"Status"},
        {"unknown element", document("<Thing Name=\"A\"/>"), L"Thing"},
        {"unknown XML attribute", document("<Item Name=\"A\"><Attribute Name=\"B\" Type=\"Long\" Vaule=\"1\"/></Item>"),
         L"Vaule"},
        {"item without a name", document("<Item/>"), L"Name"},
        {"non-ASCII name", document("<Item Name=\"\xC3\xA9\"/>"), L"ASCII"},
        {"long that is no number", document("<Attribute Name=\"B\" Type=\"Long\" Value=\"1x\"/>"), L"1x"},
        {"double in the user's notation", document("<Attribute Name=\"B\" Type=\"Double\" Value=\"-10,5\"/>"), L"-10,5"},
        {"vector longer than its size", document("<Attribute Name=\"B\" Type=\"LongVector\" Value=\"1 2\" Size=\"1\"/>"),
         L"Size"},
        {"two items of one name", document("<Item Name=\"A\"/><Item Name=\"A\"/>"), L"two items"},
        {"two attributes of one name",
         document("<Attribute Name=\"B\" Type=\"Long\"/><Attribute Name=\"B\" Type=\"String\"/>"), L"two attributes"},
        {"collection holding an attribute",
         document("<Item Name=\"A\"><Collection Name=\"C\"><Attribute Name=\"B\" Type=\"Long\"/></Collection></Item>"),
         L"Collection"},
    };
    for (const auto& c : cases) {
        // A fresh root per case, so items built before a failure cannot affect the next case.
        ItemImpl root("Status");
        try {
            model::buildModel(root, c.text);
            // Reached only when buildModel returns without throwing.
            ADD_FAILURE() << c.label << ": accepted";
        } catch (const model::ModelFileError& error) {
            EXPECT_NE(error.message().find(c.mentioned), std::wstring::npos) << c.label;
        }
    }
}

// loadModelFile names the root after its second argument; for both a malformed and a missing file
// the error message contains the file's full path.
TEST(ModelFile, LoadingNamesTheFileInEveryFailure)
{
    qiro_test::TemporaryDirectory folder;
    folder.write(L"Model.xml", document("<Item Name=\"Gui\"><Attribute Name=\"Value\" Type=\"Long\" Value=\"2\"/></Item>"));
    folder.write(L"Broken.xml", "<Model>");

    const auto root = model::loadModelFile(folder.file(L"Model.xml"), "Status");
    EXPECT_EQ(root->getName(), "Status");
    EXPECT_EQ(root->items().find("Gui")->attribute("Value")->getValueAsLong(), 2);

    for (const std::wstring name : {L"Broken.xml", L"Missing.xml"}) {
        try {
            model::loadModelFile(folder.file(name), "Status");
            ADD_FAILURE() << "accepted";
        } catch (const model::ModelFileError& error) {
            // folder.file(name) gives the full path that must appear in the message.
            EXPECT_NE(error.message().find(folder.file(name)), std::wstring::npos);
        }
    }
}

} // namespace
