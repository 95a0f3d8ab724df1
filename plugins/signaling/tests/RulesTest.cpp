// The value rules of the ports and functions as tables: what a GPI executes, what a GPO writes,
// how a pulse ends, where the parameter text goes and when a target counts as on.

#include "FunctionRules.h"
#include "PortRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using signaling::contactAfterPulse;
using signaling::gpiSwitching;
using signaling::gpoContact;

// Each row gives the edge, polarity and contact a GPI sees and the target's current state; the
// expected value is the state gpiSwitching asks for, and an empty optional means the target is
// left alone. For example, {0, 1, 1, false, true}: edge 0 with contact 1 toggles a false state to
// true.
TEST(PortRules, GpiSwitchesByEdgePolarityAndContact)
{
    struct Case {
        long edge, polarity, contact;
        bool state;
        std::optional<bool> expected;
    };
    // Polarity matters only on edge 2. In {2, 0, 0, false, true}, contact 0 is inverted by
    // polarity 0 and gives true, and edge 2 with polarity 2 gives nothing.
    const Case cases[] = {
        // Edge 0 toggles on a contact of 1, whatever the polarity.
        {0, 1, 1, false, true}, {0, 1, 1, true, false}, {0, 7, 1, true, false}, {0, 1, 0, false, std::nullopt},
        // Edge 1 toggles on a contact of 0.
        {1, 1, 0, false, true}, {1, 0, 0, true, false}, {1, 1, 1, false, std::nullopt},
        // Edge 2 follows the level: polarity 1 passes it, 0 inverts it, others do nothing.
        {2, 1, 1, false, true}, {2, 1, 0, true, false}, {2, 0, 1, true, false}, {2, 0, 0, false, true},
        {2, 2, 1, false, std::nullopt},
        // A contact of 2 is no level and no edge.
        {0, 1, 2, false, std::nullopt}, {1, 1, 2, false, std::nullopt}, {2, 1, 2, false, std::nullopt},
        {2, 0, 2, false, std::nullopt},
        // Unknown edges do nothing.
        {3, 1, 1, false, std::nullopt}, {-1, 1, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.edge << " polarity " << c.polarity << " contact " << c.contact
                                        << " state " << c.state);
        EXPECT_EQ(gpiSwitching(c.edge, c.polarity, c.contact, c.state), c.expected);
    }
}

// gpoContact returns the contact to write, or nothing to leave it. Edges 0 and 1 act only on a
// true or a false state, and they replace the current contact: 0 or 2 becomes 1, and 1 becomes 0.
// Edge 2 writes the state as a level, inverted by polarity 0. An unknown edge or polarity writes
// nothing.
TEST(PortRules, GpoContactByEdgePolarityAndState)
{
    struct Case {
        long edge, polarity, contact;
        bool state;
        std::optional<long> expected;
    };
    const Case cases[] = {
        {0, 1, 0, true, 1},  {0, 1, 1, true, 0},  {0, 1, 0, false, std::nullopt}, {0, 1, 2, true, 1},
        {1, 1, 0, false, 1}, {1, 1, 1, false, 0}, {1, 1, 0, true, std::nullopt},
        {2, 1, 0, true, 1},  {2, 1, 1, false, 0}, {2, 0, 0, true, 0},             {2, 0, 0, false, 1},
        {2, 5, 0, true, std::nullopt},            {4, 1, 0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.edge << " polarity " << c.polarity << " contact " << c.contact
                                        << " state " << c.state);
        EXPECT_EQ(gpoContact(c.edge, c.polarity, c.contact, c.state), c.expected);
    }
}

// The end of a pulse swaps 1 and 0 only, so a contact set to any other value, such as 2, survives
// it.
TEST(PortRules, PulseEndSwapsOnlyOneAndZero)
{
    EXPECT_EQ(contactAfterPulse(1), 0);
    EXPECT_EQ(contactAfterPulse(0), 1);
    EXPECT_EQ(contactAfterPulse(2), std::nullopt);
    EXPECT_EQ(contactAfterPulse(-1), std::nullopt);
}

// Only the first "%Parameter%" is replaced, and the match is case-sensitive. A path without it
// comes back unchanged, and a path that is just the placeholder with empty text becomes empty.
TEST(FunctionRules, FirstPlaceholderTakesTheParameterText)
{
    struct Case {
        const char* path;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"A\\B %Parameter%\\C", "12", "A\\B 12\\C"},
        {"A\\%Parameter%\\%Parameter%", "3", "A\\3\\%Parameter%"},
        {"A\\B\\C", "12", "A\\B\\C"},
        {"%Parameter%", "", ""},
        {"A\\%parameter%", "1", "A\\%parameter%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(signaling::pathWithParameter(c.path, c.text), c.expected);
    }
}

// On is judged from the side away from off. With on above off, any value at or above on counts (5
// with on 1, off 0). With on below off, any value at or below on counts (-4 with on 0, off 1).
// With on equal to off, only that value counts.
TEST(FunctionRules, OnFromTheSideAwayFromOff)
{
    struct LongCase {
        long value, on, off;
        bool expected;
    };
    const LongCase longs[] = {
        {1, 1, 0, true}, {5, 1, 0, true}, {0, 1, 0, false},  {-3, 1, 0, false},
        {0, 0, 1, true}, {-4, 0, 1, true}, {1, 0, 1, false}, {7, 7, 7, true}, {8, 7, 7, false},
    };
    for (const LongCase& c : longs) {
        SCOPED_TRACE(testing::Message() << c.value << " on " << c.on << " off " << c.off);
        EXPECT_EQ(signaling::isOn(c.value, c.on, c.off), c.expected);
    }
    struct DoubleCase {
        double value;
        bool expected;
    };
    // NaN compares false with every bound, so it is never on.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const DoubleCase doubles[] = {{-10.0, true}, {0.0, true}, {-10.5, false}, {-90.0, false}, {nan, false}};
    for (const DoubleCase& c : doubles) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(signaling::isOn(c.value, -10.0, -90.0), c.expected);
    }
}

// Both bounds are inclusive: 60 becomes 47, -3 becomes 0, and 0, 12 and 47 stay as they are.
TEST(FunctionRules, ClampToParameterRange)
{
    EXPECT_EQ(signaling::clampToRange(60, 0, 47), 47);
    EXPECT_EQ(signaling::clampToRange(-3, 0, 47), 0);
    EXPECT_EQ(signaling::clampToRange(47, 0, 47), 47);
    EXPECT_EQ(signaling::clampToRange(0, 0, 47), 0);
    EXPECT_EQ(signaling::clampToRange(12, 0, 47), 12);
}

} // namespace
