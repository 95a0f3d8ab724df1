/*
 * Tests the pure bus helpers shared by the bus cells, using case tables. They cover which kind
 * numbers get a label under the send and master kind sets, and which background and ON-button
 * image lists a kind and state select. They also cover when a send background is bright, when a
 * user name is shown beside the description, and where a send cell's user name box lies. Each row
 * is checked on its own, with its inputs streamed into the failure message so a failing row can be
 * found.
 */
#include "qiro/cells/BusCell.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::cells;

TEST(BusCell, KindLabelBySendAndMasterKinds)
{
    // Under send kinds, -1 and 0 both read as AUX and 1 as GRP; master kinds add 2 as MTX.
    // Anything else, the lowest int included, gives no label, which the master cell paints as
    // background only.
    const struct {
        int kind;
        int known;
        const wchar_t* label; // null: another bus kind, only a background
    } cases[] = {
        {-1, kSendBusKinds, L"AUX"},   {0, kSendBusKinds, L"AUX"},   {1, kSendBusKinds, L"GRP"},
        {2, kSendBusKinds, nullptr},   {-2, kSendBusKinds, nullptr}, {-1, kMasterBusKinds, L"AUX"},
        {0, kMasterBusKinds, L"AUX"},  {1, kMasterBusKinds, L"GRP"}, {2, kMasterBusKinds, L"MTX"},
        {3, kMasterBusKinds, nullptr}, {7, kMasterBusKinds, nullptr}, {-2147483647 - 1, kMasterBusKinds, nullptr},
    };
    for (const auto& c : cases) {
        const auto label = BusKindLabel(c.kind, c.known);
        if (c.label == nullptr) {
            EXPECT_FALSE(label.has_value()) << c.kind << " of " << c.known;
        } else {
            // ASSERT ends the test before the next line dereferences an empty optional.
            ASSERT_TRUE(label.has_value()) << c.kind << " of " << c.known;
            EXPECT_EQ(*label, c.label) << c.kind << " of " << c.known;
        }
    }
}

TEST(BusCell, BackgroundListByKindAndActivity)
{
    // Only kinds 0-2 while active pick their own list. An inactive bus or kind -1 falls to the
    // blank background, so -1, though labelled AUX, never gets the AUX image.
    const struct {
        int kind;
        bool active;
        const wchar_t* list;
    } cases[] = {
        {0, true, L"ZEB AUX SEND Background ON Orange"}, {1, true, L"ZEB Bus Group Background"},
        {2, true, L"ZEB Bus Matrix Background"},         {-1, true, L"ZEB Background Blank"},
        {0, false, L"ZEB Background Blank"},              {1, false, L"ZEB Background Blank"},
        {2, false, L"ZEB Background Blank"},              {-1, false, L"ZEB Background Blank"},
    };
    for (const auto& c : cases) EXPECT_EQ(BusBackgroundList(c.kind, c.active), c.list) << c.kind << c.active;
}

TEST(BusCell, OnButtonListByKindOrHostLists)
{
    // Known kinds pick the fixed select or deselect list by the on flag; -1 and any other kind
    // fall back to the host's on and off list names passed as the last two arguments.
    const struct {
        int kind;
        bool on;
        const wchar_t* list;
    } cases[] = {
        {0, true, L"ZEB Bus Aux Button Select"},   {0, false, L"ZEB Bus Aux Button Deselect"},
        {1, true, L"ZEB Bus Group Button Select"}, {1, false, L"ZEB Bus Group Button Deselect"},
        {2, true, L"ZEB Bus Mtx Button Select"},   {2, false, L"ZEB Bus Mtx Button Deselect"},
        {-1, true, L"Host On"},                    {-1, false, L"Host Off"},
        {5, true, L"Host On"},                     {5, false, L"Host Off"},
    };
    for (const auto& c : cases) EXPECT_EQ(BusOnButtonList(c.kind, c.on, L"Host On", L"Host Off"), c.list) << c.kind << c.on;
}

TEST(BusCell, SendBackgroundIsBrightOnlyForExactTrueOrOddStrips)
{
    // The match on "true" is exact and case-sensitive, so "True" and "true " count as not true.
    // Strip -1 stays Dark unless the text is exactly "true", odd strips 1 and -3 are Bright
    // whatever the text, and the even strips follow the text.
    const struct {
        const wchar_t* indication;
        int strip;
        const wchar_t* name;
    } cases[] = {
        {L"true", -1, L"Field Bright"}, {L"true", 2, L"Field Bright"},  {L"True", -1, L"Field Dark"},
        {L"false", -1, L"Field Dark"},  {L"false", 0, L"Field Dark"},   {L"false", -2, L"Field Dark"},
        {L"false", 1, L"Field Bright"}, {L"", -3, L"Field Bright"},     {L"true ", 4, L"Field Dark"},
    };
    for (const auto& c : cases) EXPECT_EQ(SendBackgroundName(c.indication, c.strip), c.name) << c.strip;
}

TEST(BusCell, UserNameShownUnlessEmptyOrTheDescriptionIgnoringCase)
{
    // Equality with the description ignores case but not spaces or extra characters: "AUX 1 " and
    // "AUX" differ from "AUX 1", so they are shown. An empty user name is never shown.
    const struct {
        const wchar_t* user;
        const wchar_t* description;
        bool shown;
    } cases[] = {
        {L"", L"AUX 1", false},        {L"", L"", false},           {L"Aux 1", L"AUX 1", false},
        {L"aux 1", L"aux 1", false},   {L"Drums", L"AUX 1", true},  {L"AUX 1 ", L"AUX 1", true},
        {L"AUX", L"AUX 1", true},      {L"Vox", L"", true},         {L"AUX 2", L"aux 1", true},
    };
    for (const auto& c : cases) EXPECT_EQ(UserNameShown(c.user, c.description), c.shown) << c.shown;
}

TEST(BusCell, SendUserNameBoxByPanLevelAndLayout)
{
    // In layout 0, pan 1 with level 1 gives the lower box at y 54-68, pan -1 with level 1 the
    // narrow box at 34-48, and both -1 or both 2 the box shifted to x 9. Layout 1 with pan and
    // level -1 gives the full-width box at 34-48, as does layout -1 with level 0.
    const struct {
        int pan, level, layout;
        Box box;
    } cases[] = {
        {1, 1, 0, Box{4, 54, 98, 68}},  {1, -1, 1, Box{4, 54, 98, 68}}, {-1, 1, 0, Box{4, 34, 54, 48}},
        {0, 1, 1, Box{4, 34, 54, 48}},  {-1, -1, 0, Box{9, 71, 103, 85}}, {2, 2, 0, Box{9, 71, 103, 85}},
        {-1, -1, 1, Box{4, 34, 98, 48}}, {-1, 0, -1, Box{4, 34, 98, 48}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SendUserNameBox(c.pan, c.level, c.layout), c.box) << c.pan << c.level << c.layout;
    }
}

} // namespace
