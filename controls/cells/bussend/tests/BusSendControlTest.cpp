#include "BusSendCell.h"
#include "QiroBusSendControl.h"

#include "qiro_knob_testing/KnobCellTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

using namespace qiro_knob_testing;
using namespace qiro::cells;

TEST(BusSendParameters, TableTakesItsIdsOnly)
{
    BusSendParameters p;
    std::vector<int> ids = IdRange(1, 33);
    ids.erase(std::find(ids.begin(), ids.end(), 16));
    ExpectParameterTable([&](std::int16_t id, const qiro::ValueCell& cell) { return SetBusSendParameter(p, id, cell); },
                         {ids, {2, 10, 13, 17, 26, 27, 28, 29, 31, 32}, {7}});
}

TEST(BusSendCell, AudioPointNamesAndImages)
{
    EXPECT_EQ(AudioPointName(0), L"PRE-EQ");
    EXPECT_EQ(AudioPointName(3), L"PST-FADE");
    EXPECT_FALSE(AudioPointName(-1));
    EXPECT_FALSE(AudioPointName(4));
    const struct {
        int point;
        std::optional<int> image;
    } cases[] = {{-1, 0}, {0, 1}, {3, 4}, {7, 8}, {INT_MAX, std::nullopt}, {INT_MIN, INT_MIN + 1}};
    for (const auto& c : cases) EXPECT_EQ(AudioPointImage(c.point), c.image) << c.point;
}

TEST(BusSendCell, AudioPointListByKindSendAndLevelActivity)
{
    const struct {
        int kind, sendOn, levelActive;
        const wchar_t* list;
    } cases[] = {
        {0, 1, 1, L"BUS Send Audio Point"},    {0, 2, 1, L"BUS Send Audio Point Grey"},
        {0, 1, 0, L"BUS Send Audio Point Grey"}, {-1, 1, 1, L"BUS Send Audio Point"},
        {1, 1, 1, L"BUS Send Audio Point GRP"}, {1, 1, 2, L"BUS Send Audio Point GRP Grey"},
        {1, 0, 1, L"BUS Send Audio Point GRP Grey"},
    };
    for (const auto& c : cases) EXPECT_EQ(AudioPointList(c.kind, c.sendOn, c.levelActive), c.list);
}

TEST(BusSendCell, AudioPointMarkConditions)
{
    const struct {
        int markable, layout, point, copy, isolation;
        const wchar_t* colour; // null: no mark
    } cases[] = {
        {1, 1, 0, 1, 0, L"Copy Paste Yellow"}, {1, 1, 0, 0, 1, L"Isolation"},
        {1, 1, 0, 1, 1, L"Copy Paste Yellow"}, {1, 1, 0, -1, 1, L"Isolation"},
        {1, 1, 0, -1, 0, nullptr},              {1, 1, 0, 0, 0, nullptr},
        {0, 1, 0, 1, 1, nullptr},              {1, 2, 0, 1, 1, nullptr},
        {1, 1, -1, 1, 1, nullptr},             {1, 1, 9, 0, -3, L"Isolation"},
    };
    for (const auto& c : cases) {
        BusSendParameters p;
        p.audioPointMarkable = c.markable;
        p.layout = c.layout;
        p.audioPoint = c.point;
        p.audioPointCopyMark = c.copy;
        p.audioPointIsolationMark = c.isolation;
        const auto colour = AudioPointMarkColour(p);
        if (c.colour == nullptr) {
            EXPECT_FALSE(colour) << c.markable << c.layout << c.point << c.copy << c.isolation;
        } else {
            EXPECT_EQ(colour, c.colour) << c.markable << c.layout << c.point << c.copy << c.isolation;
        }
    }
}

class BusSendControlTest : public testing::Test {
protected:
    BusSendControlTest()
    {
        AddCellResources(library);
        cell = std::make_unique<QiroBusSendControl>(&library);
    }

    std::unique_ptr<qiro_testkit::Canvas> Draw()
    {
        cell->Initialise(kWidth, kHeight);
        return DrawCell(*cell);
    }

    qiro_testkit::FakeResourceLibrary library;
    std::unique_ptr<QiroBusSendControl> cell;
};

TEST_F(BusSendControlTest, AudioPointImageIsThePointPlusOne)
{
    auto& points = library.addImageList(L"BUS Send Audio Point", 40, 30, 9);
    const struct {
        int point;
        int image; // -1: none drawn
    } cases[] = {{-1, 0}, {0, 1}, {3, 4}, {7, 8}, {INT_MAX, -1}};
    for (const auto& c : cases) {
        points.clear();
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(3, 1);
        cell->SetValue(18, 1);
        cell->SetValue(4, 0);
        cell->SetValue(5, c.point);
        Draw();
        if (c.image < 0) {
            EXPECT_TRUE(points.calls().empty()) << c.point;
        } else {
            ASSERT_EQ(points.calls().size(), 1u) << c.point;
            EXPECT_EQ(points.calls()[0].index, c.image) << c.point;
        }
    }
}

TEST_F(BusSendControlTest, OtherBusKindDrawsOnlyTheSecondBackground)
{
    auto& second = library.addImageList(L"Second", kWidth + 1, kHeight, 1);
    auto& blank = library.addImageList(L"ZEB Background Blank", kWidth + 1, kHeight, 1);
    cell = std::make_unique<QiroBusSendControl>(&library); // the lists are fetched on creation
    cell->SetValue(33, 1);
    cell->SetValue(31, L"Second");
    cell->SetValue(14, 5);
    cell->SetValue(27, L"AUX 1");
    Draw();
    EXPECT_EQ(second.calls().size(), 1u);
    EXPECT_TRUE(blank.calls().empty());
}

TEST_F(BusSendControlTest, IndicationMarkerOnlyForExactTrue)
{
    const auto marked = [this](const wchar_t* indication) {
        cell = std::make_unique<QiroBusSendControl>(&library);
        cell->SetValue(15, 0);
        cell->SetValue(2, indication);
        return Draw()->count(RGB(0xAB, 0xAB, 0xAB), RECT{0, 0, kWidth + 1, 1});
    };
    EXPECT_GT(marked(L"true"), 0);
    EXPECT_EQ(marked(L"True"), 0);
}

TEST_F(BusSendControlTest, StereoIndicatorUnlessThePanShows)
{
    auto& stereo = library.addImageList(L"ZEB Bus Send Stereo Indicator", 20, 10, 1);
    cell = std::make_unique<QiroBusSendControl>(&library); // the lists are fetched on creation
    cell->SetValue(15, 2);
    Draw();
    ASSERT_EQ(stereo.calls().size(), 1u);
    EXPECT_EQ(stereo.calls()[0].at.x, 64);
    EXPECT_EQ(stereo.calls()[0].at.y, 51);
    stereo.clear();
    cell->SetValue(11, 1);
    Draw();
    EXPECT_TRUE(stereo.calls().empty());
}

} // namespace
