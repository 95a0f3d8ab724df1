// Items, named collections, misses and the search walk through them.

#include "model/ItemImpl.h"

#include "qiro/SearchImpl.h"

#include <gtest/gtest.h>

namespace {

using model::ItemImpl;

// Records the items the walk enters.
class RecordingSearch final : public qiro::SearchImpl {
public:
    using SearchImpl::SearchImpl;
    // Appends in call order, so a test can compare the exact sequence of items the walk entered.
    void itemEntered(qiro::Item* item) override { entered.push_back(item); }
    std::vector<qiro::Item*> entered;
};

// Status: Mixer (Items) with Channel 1..3 in its collection "Channels", a child item also
// named like a channel in "Items" to show which collection wins, and Gui.
class StatusTree : public testing::Test {
protected:
    // Channel n gets Mute 1 only for n = 3, Fader -10·n (-10, -20, -30), Long Label "Ch n" and a
    // two-element Meters vector; the shadow "Channel 2" holds Mute 5, so a hit on it can be told
    // apart from a channel's Mute 0.
    StatusTree() : root("Status")
    {
        ItemImpl& mixer = root.items().addItem("Mixer");
        for (int n = 1; n <= 3; ++n) {
            // Called on every pass with the same name, yet the Mixer ends with exactly two
            // collections (Items and Channels), so repeated calls must reach the one Channels
            // collection rather than add new ones.
            ItemImpl& channel = mixer.addCollection("Channels").addItem("Channel " + std::to_string(n));
            channels.push_back(&channel);
            mutes.push_back(&channel.addAttribute("Mute", n == 3 ? 1L : 0L));
            channel.addAttribute("Fader", -10.0 * n);
            channel.addAttribute("Long Label", std::wstring(L"Ch ") + std::to_wstring(n));
            channel.addAttribute("Meters", std::vector<long>{0, 0});
        }
        // Added to Mixer's own Items after Channels exists, yet searches for Channel 2 land here,
        // which shows Items is searched before the later collection.
        shadow = &mixer.items().addItem("Channel 2");
        shadowMute = &shadow->addAttribute("Mute", 5L);
        gui = &root.items().addItem("Gui");
        gui->addAttribute("Value", 0L);
    }

    // Runs the plug-in-level walk and checks that it leaves the search on the component that
    // followed the plug-in name; the check is skipped when peekNextComponent gives an empty
    // string, as for the bare "Status".
    std::vector<void*> attributes(const std::string& searchString)
    {
        qiro::SearchImpl search(searchString);
        const std::string afterPluginName = search.peekNextComponent();
        model::findPluginAttributes(root, &search);
        if (!afterPluginName.empty()) {
            EXPECT_EQ(search.getComponent(), afterPluginName) << searchString << ": the walk restores the position";
        }
        return search.getResults();
    }

    std::vector<void*> items(const std::string& searchString)
    {
        // The registry advances past the plug-in's name before asking the root item.
        qiro::SearchImpl search(searchString);
        search.advance();
        // Called through the qiro::Item interface, the way the registry reaches the root.
        static_cast<qiro::Item&>(root).findItems(&search);
        return search.getResults();
    }

    // Turn typed pointers into the void* entries of getResults, so expected vectors compare
    // directly.
    static void* result(qiro::Attribute* attribute) { return attribute; }
    static void* result(qiro::Item* item) { return item; }

    ItemImpl root;
    std::vector<ItemImpl*> channels;
    std::vector<model::AttributeImpl*> mutes;
    ItemImpl* shadow = nullptr;
    model::AttributeImpl* shadowMute = nullptr;
    ItemImpl* gui = nullptr;
};

TEST_F(StatusTree, ItemsIsTheFirstCollectionAndMissesGiveNull)
{
    qiro::Item& mixer = *root.getItems()->get("Mixer");
    ASSERT_EQ(mixer.getCollectionCount(), 2u);
    EXPECT_EQ(mixer.getCollection(0), mixer.getItems());
    // The Mixer's two collections are Items at index 0 and Channels at index 1.
    EXPECT_EQ(mixer.getItems()->getName(), "Items");
    EXPECT_EQ(mixer.getCollection(1)->getName(), "Channels");
    // Index 2 is one past the two collections, so the result is null rather than an error.
    EXPECT_EQ(mixer.getCollection(2), nullptr);
    const qiro::ItemCollection& channelCollection = *mixer.getCollection(1);
    EXPECT_EQ(channelCollection.getItemCount(), 3u);
    EXPECT_EQ(channelCollection.getItem(2), channels[2]);
    EXPECT_EQ(channelCollection.getItem(3), nullptr);
    EXPECT_EQ(channelCollection.get("Channel 9"), nullptr);
    // Name lookups are exact: a different case or a bare prefix ("Channel") finds nothing.
    EXPECT_EQ(channelCollection.get("channel 1"), nullptr);
    EXPECT_TRUE(channelCollection.contains("Channel 1"));
    EXPECT_FALSE(channelCollection.contains("Channel"));

    const qiro::DynamicCollection<qiro::Attribute>& attributes = *channels[0]->getAttributes();
    EXPECT_EQ(attributes.getCount(), 4u);
    EXPECT_EQ(attributes.get("Mute"), mutes[0]);
    // Attributes keep insertion order: Mute, the first one added, is index 0, and index 4 is past
    // the four.
    EXPECT_EQ(attributes.get(0u), mutes[0]);
    EXPECT_EQ(attributes.get("Solo"), nullptr);
    EXPECT_EQ(attributes.get(4u), nullptr);
}

TEST_F(StatusTree, AttributeSearchesWalkChildItemsAcrossCollections)
{
    struct Case {
        const char* search;
        std::vector<void*> expected;
    };
    // Names are case-sensitive, an empty component (the doubled backslash) matches nothing,
    // Channel 1's Fader -10 is below -5 but not above it, and a path ending at an item yields no
    // attribute.
    const std::vector<Case> cases = {
        {"Status\\Mixer\\Channel 3\\Mute", {result(mutes[2])}},
        {"Status\\Mixer\\Channel 1\\Mute", {result(mutes[0])}},
        {"Status\\Mixer\\Channel 2\\Mute", {result(shadowMute)}}, // "Items" is looked at first
        {"Status\\Mixer\\Channel 3\\Mute=1", {result(mutes[2])}},
        {"Status\\Mixer\\Channel 3\\Mute=0", {}},
        {"Status\\Mixer\\Channel 1\\Fader<-5", {result(channels[0]->attribute("Fader"))}},
        {"Status\\Mixer\\Channel 1\\Fader>-5", {}},
        {"Status\\Mixer\\Channel 1\\Long Label=Ch 1", {result(channels[0]->attribute("Long Label"))}},
        {"Status\\Mixer\\Channel 1\\Long Label=Ch 2", {}},
        {"Status\\Mixer\\Channel 1\\Meters", {result(channels[0]->attribute("Meters"))}},
        {"Status\\Mixer\\Channel 1\\Meters=0", {}}, // a vector has no comparison
        {"Status\\Mixer\\Channels\\Channel 1\\Mute", {}}, // collection names are no path components
        {"Status\\Mixer\\Channel 4\\Mute", {}},
        {"Status\\Mixer\\Channel 1\\mute", {}},
        {"Status\\Mixer\\\\Channel 1\\Mute", {}},
        {"Status\\Gui\\Value", {result(gui->attribute("Value"))}},
        {"Status\\Mixer", {}},
        {"Status", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(attributes(c.search), c.expected) << c.search;
}

TEST_F(StatusTree, ItemSearchesEndAtAnItem)
{
    struct Case {
        const char* path;
        std::vector<void*> expected;
    };
    // An item match ignores a trailing comparison, and a path that continues on to an attribute
    // gives no item result.
    const std::vector<Case> cases = {
        {"Status\\Mixer\\Channel 3=x", {result(channels[2])}}, // items carry no value to compare
        {"Status\\Mixer", {result(root.items().find("Mixer"))}},
        {"Status\\Mixer\\Channel 3", {result(channels[2])}},
        {"Status\\Mixer\\Channel 3\\Mute", {}},
        {"Status\\Mixer\\Nothing", {}},
        {"Status\\Gui", {result(gui)}},
    };
    for (const auto& c : cases) EXPECT_EQ(items(c.path), c.expected) << c.path;
}

TEST_F(StatusTree, TheWalkEntersEachItemOnTheWay)
{
    RecordingSearch search("Status\\Mixer\\Channel 3\\Mute");
    model::findPluginAttributes(root, &search);
    // Only the items below the root are reported, Mixer and then Channel 3; neither the root nor
    // the other channels appear.
    EXPECT_EQ(search.entered, (std::vector<qiro::Item*>{root.items().find("Mixer"), channels[2]}));
}

// Records each notification as "added", "removed" or "changed" plus the item's name, in call
// order.
class RecordingCollectionSink final : public qiro::DynamicCollectionEventSink<qiro::Item> {
public:
    void itemAdded(qiro::Item* item) override { events.push_back("added " + item->getName()); }
    void itemRemoved(qiro::Item* item) override { events.push_back("removed " + item->getName()); }
    void itemChanged(qiro::Item* item) override { events.push_back("changed " + item->getName()); }
    std::vector<std::string> events;
};

TEST_F(StatusTree, CollectionSinksHearAdditionsAndRemovals)
{
    model::ItemCollectionImpl& collection = *root.items().find("Mixer")->collection("Channels");
    // stranger is never registered, so removing it must leave sink registered.
    RecordingCollectionSink sink, stranger;
    collection.addEventSink(&sink);
    collection.addItem("Channel 4");
    EXPECT_TRUE(collection.remove("Channel 1"));
    // A second removal of the same name finds nothing and returns false.
    EXPECT_FALSE(collection.remove("Channel 1"));
    collection.removeEventSink(&stranger);
    collection.removeEventSink(&sink);
    collection.addItem("Channel 5");
    // Channel 5 is absent because it was added after sink was removed.
    EXPECT_EQ(sink.events, (std::vector<std::string>{"added Channel 4", "removed Channel 1"}));
    // With Channel 1 gone the remaining items shift down, so Channel 2 is now index 0.
    EXPECT_EQ(collection.getItem(0), channels[1]);
}

} // namespace
