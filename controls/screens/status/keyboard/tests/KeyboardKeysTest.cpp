/*
 * Checks the key table from KeyboardKeys and the image list name for each key size. It covers the
 * rectangles at the ends of each row, the size of every key in order, that neighbouring keys in a
 * row do not overlap, and the names for each size pressed or not.
 */
#include "KeyboardKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::screens;
using qiro::drawing::Box;

TEST(KeyboardKeys, RectanglesOfTheRowsEnds)
{
    const auto& keys = KeyboardKeys();
    // Rows start at y 51, 101, 151, 201 and 251 and are 48 tall, except key 27, which spans two
    // rows from 101 to 199.
    const std::pair<int, Box> cases[] = {
        {0, {1, 51, 49, 99}},      {12, {601, 51, 649, 99}},   {13, {651, 51, 799, 99}},   {14, {1, 101, 49, 149}},
        {15, {76, 101, 124, 149}}, {26, {626, 101, 674, 149}}, {27, {726, 101, 799, 199}}, {28, {1, 151, 49, 199}},
        {29, {101, 151, 149, 199}}, {40, {651, 151, 699, 199}}, {41, {1, 201, 125, 249}},  {42, {126, 201, 174, 249}},
        {51, {576, 201, 624, 249}}, {52, {626, 201, 799, 249}}, {53, {1, 251, 75, 299}},   {54, {76, 251, 150, 299}},
        {55, {151, 251, 550, 299}}, {56, {551, 251, 625, 299}}, {57, {626, 251, 700, 299}}, {58, {701, 251, 749, 299}},
        {59, {751, 251, 799, 299}},
    };
    for (const auto& [key, rect] : cases) EXPECT_EQ(keys[static_cast<std::size_t>(key)].rect, rect) << key;
}

TEST(KeyboardKeys, SizesInKeyOrder)
{
    std::vector<KeySize> expected;
    // Appends count copies of size, in key order.
    auto add = [&expected](int count, KeySize size) { expected.insert(expected.end(), count, size); };
    add(13, KeySize::Size50x50);
    add(1, KeySize::Size150x50);
    add(13, KeySize::Size50x50);
    add(1, KeySize::Size75x100);
    add(13, KeySize::Size50x50);
    add(1, KeySize::Size125x50);
    add(10, KeySize::Size50x50);
    add(1, KeySize::Size125x50);
    add(2, KeySize::Size75x50);
    add(1, KeySize::Size400x50);
    add(2, KeySize::Size75x50);
    add(1, KeySize::LeftArrow);
    add(1, KeySize::RightArrow);
    // The runs must come to sixty keys, one entry per key in the table.
    ASSERT_EQ(expected.size(), 60u);
    for (int k = 0; k < kKeyCount; ++k) EXPECT_EQ(KeyboardKeys()[static_cast<std::size_t>(k)].size, expected[static_cast<std::size_t>(k)]) << k;
}

TEST(KeyboardKeys, KeysInARowDoNotOverlap)
{
    const auto& keys = KeyboardKeys();
    for (int k = 1; k < kKeyCount; ++k) {
        const Box& a = keys[static_cast<std::size_t>(k - 1)].rect;
        const Box& b = keys[static_cast<std::size_t>(k)].rect;
        // Equal tops mark keys of one row; the tall key 27 shares the top of its row and ends it.
        if (a.top == b.top) {
            EXPECT_LE(a.right, b.left) << k;
        }
    }
}

TEST(KeyboardKeys, ImageListNames)
{
    // Sized keys are named by width_height and the arrows by their own names, each ending in
    // Select when pressed or Deselect when not.
    const std::tuple<KeySize, bool, std::wstring> cases[] = {
        {KeySize::Size50x50, false, L"SCREEN KEYB Setup Key SZ 50_50 Deselect"},
        {KeySize::Size50x50, true, L"SCREEN KEYB Setup Key SZ 50_50 Select"},
        {KeySize::Size150x50, false, L"SCREEN KEYB Setup Key SZ 150_50 Deselect"},
        {KeySize::Size75x100, true, L"SCREEN KEYB Setup Key SZ 75_100 Select"},
        {KeySize::Size125x50, false, L"SCREEN KEYB Setup Key SZ 125_50 Deselect"},
        {KeySize::Size75x50, true, L"SCREEN KEYB Setup Key SZ 75_50 Select"},
        {KeySize::Size400x50, false, L"SCREEN KEYB Setup Key SZ 400_50 Deselect"},
        {KeySize::LeftArrow, false, L"SCREEN KEYB Setup Left Arrow Key Deselect"},
        {KeySize::RightArrow, true, L"SCREEN KEYB Setup Right Arrow Key Select"},
    };
    for (const auto& [size, pressed, name] : cases) EXPECT_EQ(KeyImageListName(size, pressed), name);
}

} // namespace
