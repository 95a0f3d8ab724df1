// The path key's hash against its published test values, placeholder replacement, and the
// resolver's channel cache seen through a registry that counts what it is asked.

#include "AttributePathResolver.h"
#include "CountingRegistry.h"
#include "PathKey.h"
#include "Placeholders.h"

#include "model/AttributeImpl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using keyboard::AttributePathResolver;
using keyboard_test::CountingRegistry;

// Hashes each text's bytes with the given initial pair and checks both result words. The rows vary
// only the text or only one initial value, so each input is checked to reach the output.
TEST(PathKey, HashGivesThePublishedValues)
{
    // The test values published with the hash: {text, primary and secondary initial values,
    // primary and secondary results}.
    struct Case {
        const char* text;
        std::uint32_t initialPrimary, initialSecondary, primary, secondary;
    };
    const char* fourScore = "Four score and seven years ago";
    const Case cases[] = {
        {"", 0, 0, 0xdeadbeef, 0xdeadbeef},
        {"", 0, 0xdeadbeef, 0xbd5b7dde, 0xdeadbeef},
        {"", 0xdeadbeef, 0xdeadbeef, 0x9c093ccd, 0xbd5b7dde},
        {fourScore, 0, 0, 0x17770551, 0xce7226e6},
        {fourScore, 0, 1, 0xe3607cae, 0xbd371de4},
        {fourScore, 1, 0, 0xcd628161, 0x6cbea4b3},
    };
    for (const Case& c : cases) {
        // Labels any failure with the row's text and initial values, so the failing row can be
        // identified.
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.initialPrimary << ' ' << c.initialSecondary);
        // strlen leaves out the terminator, so only the visible characters are hashed.
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.text);
        const keyboard::HashPair hash = keyboard::hashLittle2(bytes, std::strlen(c.text),
                                                              {c.initialPrimary, c.initialSecondary});
        EXPECT_EQ(hash.primary, c.primary);
        EXPECT_EQ(hash.secondary, c.secondary);
    }
}

// pathKey must equal the pair hash of the path's bytes widened to two bytes per character, seeded
// with {0, 0}. The secondary word goes in the high 32 bits.
TEST(PathKey, HashesThePathAsUtf16WithThePrimaryResultLow)
{
    EXPECT_EQ(keyboard::pathKey(""), 0xdeadbeefdeadbeefull);
    // Lengths around the twelve-byte block boundaries.
    for (const std::string path : {"M", "Mixer", "Mixer\\", "Mixer\\Chan", "\\Status\\Items\\Mixer\\Channels\\%channel%"}) {
        SCOPED_TRACE(path);
        // The byte lengths here are 2, 10, 12, 20 and 76. The 12-byte one is "Mixer\", which fills
        // exactly one block.
        std::vector<unsigned char> utf16;
        for (char c : path) {
            utf16.push_back(static_cast<unsigned char>(c));
            // A zero high byte after each character matches little-endian UTF-16 only for these
            // ASCII paths.
            utf16.push_back(0);
        }
        const keyboard::HashPair hash = keyboard::hashLittle2(utf16.data(), utf16.size(), {0, 0});
        EXPECT_EQ(keyboard::pathKey(path), (std::uint64_t{hash.secondary} << 32) | hash.primary);
    }
    // Two paths that differ only in their last character must give different keys.
    EXPECT_NE(keyboard::pathKey("Mixer\\Channels\\A"), keyboard::pathKey("Mixer\\Channels\\B"));
}

TEST(Placeholders, ReplaceTheFirstOccurrenceAfterTheFirstPercent)
{
    struct Case {
        const char* path;
        const char* value;
        unsigned index;
        const char* expected;
    };
    // Only the first match is replaced: "\A\%strip%\%strip%" with "3" gives "\A\3\%strip%". Index
    // 7 names no placeholder and leaves the path alone. An empty value deletes the placeholder.
    const Case cases[] = {
        {"\\A\\%channel%\\B", "Channel 1", keyboard::PlaceholderChannel, "\\A\\Channel 1\\B"},
        {"\\A\\%strip%\\%strip%", "3", keyboard::PlaceholderStrip, "\\A\\3\\%strip%"},
        {"%bay%x", "Bay", keyboard::PlaceholderBay, "Bayx"},
        {"%selecteditem%", "s", keyboard::PlaceholderSelectedItem, "s"},
        {"%effect%", "Reverb", keyboard::PlaceholderEffect, "Reverb"},
        {"%virtualstrip%", "v", keyboard::PlaceholderVirtualStrip, "v"},
        {"\\%bayname%", "Controlbay 1", keyboard::PlaceholderBayName, "\\Controlbay 1"},
        {"\\A\\%strip%", "x", keyboard::PlaceholderChannel, "\\A\\%strip%"},   // not there
        {"\\A\\strip", "x", keyboard::PlaceholderStrip, "\\A\\strip"},        // no "%"
        {"\\%channel%", "x", 7, "\\%channel%"},                                // no such placeholder
        {"%strip%\\%channel%", "", keyboard::PlaceholderChannel, "%strip%\\"}, // replaced by empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(keyboard::replacePlaceholder(c.path, c.value, c.index), c.expected);
    }
}

// Every served path maps to the same attribute_, so tests compare its address and read
// registry_.asked to see exactly which strings were looked up.
class Resolver : public testing::Test {
protected:
    void SetUp() override { resolver_.setPlugins(&registry_); }

    // Serving a path again only overwrites its entry. Entries persist for the whole test.
    void serve(const std::string& path) { registry_.attributes[path] = &attribute_; }

    // Only the address of this attribute is compared, never its label or value.
    model::AttributeImpl attribute_{"Long Label", std::wstring(L"Ch 1")};
    CountingRegistry registry_;
    AttributePathResolver resolver_;
};

// The five fill arguments go to %channel%, %strip%, %bay%, %bayname% and %effect%, in that order.
// None of these paths lies under Mixer\Channels, so nothing is cached.
TEST_F(Resolver, FillsPlaceholdersOutsideChannelPaths)
{
    struct Case {
        const char* path;
        const char* asked;
    };
    const Case cases[] = {
        {"\\GraphicalUI\\Items\\X\\Attributes\\Value", "\\GraphicalUI\\Items\\X\\Attributes\\Value"},
        {"\\S\\Items\\%channel%\\Items\\%strip%\\Attributes\\%bay%", "\\S\\Items\\ch\\Items\\7\\Attributes\\bay"},
        {"\\S\\Items\\%bayname%\\Items\\%effect%\\Attributes\\V", "\\S\\Items\\Controlbay 1\\Items\\fx\\Attributes\\V"},
        // Never replaced: the selected item and the virtual strip.
        {"\\S\\Items\\%selecteditem%\\Items\\%virtualstrip%\\Attributes\\V",
         "\\S\\Items\\%selecteditem%\\Items\\%virtualstrip%\\Attributes\\V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        serve(c.asked);
        // Clearing the log makes the expectation see only this row's single lookup.
        registry_.asked.clear();
        EXPECT_EQ(resolver_.resolve(c.path, "ch", "7", "bay", "Controlbay 1", "fx"), &attribute_);
        EXPECT_EQ(registry_.asked, std::vector<std::string>{c.asked});
    }
    EXPECT_EQ(resolver_.cachedCount(), 0u);
}

// The first Channel 1 call asks the registry and the second, with strip "5", does not: the strip
// is not part of the cache key. The counts go 1, then 2 for Channel 2, then 3 after clearCache.
TEST_F(Resolver, CachesChannelPathsPerChannelName)
{
    const std::string path = "\\Status\\Items\\Mixer\\Channels\\%channel%\\Attributes\\Long Label";
    serve("\\Status\\Items\\Mixer\\Channels\\Channel 1\\Attributes\\Long Label");
    serve("\\Status\\Items\\Mixer\\Channels\\Channel 2\\Attributes\\Long Label");

    EXPECT_EQ(resolver_.resolve(path, "Channel 1", "0", "", "", ""), &attribute_);
    EXPECT_EQ(resolver_.resolve(path, "Channel 1", "5", "", "", ""), &attribute_);
    EXPECT_EQ(registry_.asked.size(), 1u);
    EXPECT_EQ(resolver_.resolve(path, "Channel 2", "0", "", "", ""), &attribute_);
    EXPECT_EQ(registry_.asked.size(), 2u);
    EXPECT_EQ(resolver_.cachedCount(), 2u);

    resolver_.clearCache();
    EXPECT_EQ(resolver_.resolve(path, "Channel 1", "0", "", "", ""), &attribute_);
    EXPECT_EQ(registry_.asked.size(), 3u);
}

// A path without %channel%, or one not found, is asked every time. A literal channel path, or one
// with only %channel% filled, is asked once.
TEST_F(Resolver, CachesOnlyChannelPathsThatDependOnTheChannelAlone)
{
    struct Case {
        const char* path;
        const char* asked; // what the registry is asked each time
        bool served;
        bool cached;
    };
    const Case cases[] = {
        // "%strip%" without "%channel%": asked each time, and "%strip%" stays.
        {"\\S\\Items\\Mixer\\Channels\\%strip%\\Attributes\\V", "\\S\\Items\\Mixer\\Channels\\%strip%\\Attributes\\V",
         true, false},
        {"\\S\\Items\\Mixer\\Channels\\Channel 3\\Attributes\\V", "\\S\\Items\\Mixer\\Channels\\Channel 3\\Attributes\\V",
         true, true},
        // Only "%channel%" is filled; the strip stays.
        {"\\S\\Items\\Mixer\\Channels\\%channel%\\Items\\%strip%\\Attributes\\V",
         "\\S\\Items\\Mixer\\Channels\\ch\\Items\\%strip%\\Attributes\\V", true, true},
        // Nothing found: never cached.
        {"\\S\\Items\\Mixer\\Channels\\%channel%\\Attributes\\Missing",
         "\\S\\Items\\Mixer\\Channels\\ch\\Attributes\\Missing", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Unserved rows get nothing from the registry. Serves from earlier rows stay, but their
        // paths differ.
        if (c.served) serve(c.asked);
        // Emptying both the cache and the log isolates each row from the one before it.
        resolver_.clearCache();
        registry_.asked.clear();
        // Two rounds tell the cases apart: a cached path logs one request and an uncached one logs
        // two.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(resolver_.resolve(c.path, "ch", "4", "", "", ""), c.served ? &attribute_ : nullptr);
        }
        const std::vector<std::string> once{c.asked};
        const std::vector<std::string> twice{c.asked, c.asked};
        EXPECT_EQ(registry_.asked, c.cached ? once : twice);
    }
}

TEST_F(Resolver, StripOnlyFillsTheFirstStrip)
{
    // With an empty strip, the first %strip% vanishes, which leaves the double backslash. The
    // second %strip% stays literal.
    serve("\\S\\Items\\\\Attributes\\%strip%");
    EXPECT_EQ(resolver_.resolveStripOnly("\\S\\Items\\%strip%\\Attributes\\%strip%", ""), &attribute_);
    serve("\\S\\Items\\Plain\\Attributes\\V");
    EXPECT_EQ(resolver_.resolveStripOnly("\\S\\Items\\Plain\\Attributes\\V", "3"), &attribute_);
    EXPECT_EQ(resolver_.resolveStripOnly("\\S\\Items\\%strip%\\Attributes\\Gone", "3"), nullptr);
    // A missing result still asks the registry, with the strip filled in.
    EXPECT_EQ(registry_.asked.back(), "\\S\\Items\\3\\Attributes\\Gone");
}

// No setPlugins call means no registry, and both lookups return nullptr instead of failing.
TEST(ResolverWithoutRegistry, FindsNothing)
{
    AttributePathResolver resolver;
    EXPECT_EQ(resolver.resolve("\\S\\Items\\Mixer\\Channels\\X\\Attributes\\V", "", "", "", "", ""), nullptr);
    EXPECT_EQ(resolver.resolveStripOnly("\\S\\Items\\X\\Attributes\\V", ""), nullptr);
}

} // namespace
