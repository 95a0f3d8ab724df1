/*
 * Tests mapping a wide-string name to the ConsoleModel enum by an exact, case-sensitive match, and
 * testing whether a name belongs to a given set of models. Any text that is not exactly one of the
 * listed names gives no model, and that includes empty text and text with a trailing newline.
 */
#include "qiro/drawing/ConsoleModel.h"

#include <gtest/gtest.h>

namespace {

using namespace qiro::drawing;
using M = ConsoleModel;

TEST(ConsoleModel, EveryModelByItsExactText)
{
    const struct {
        const wchar_t* text;
        std::optional<M> model;
    } cases[] = {
        {L"Ky1", M::Ky1},   {L"Ky2", M::Ky2},   {L"Ky2h", M::Ky2h}, {L"Ky2k", M::Ky2k},
        {L"Ky3k", M::Ky3k}, {L"Ky4", M::Ky4},   {L"Ky4h", M::Ky4h}, {L"Ky5k", M::Ky5k},
        {L"Ky6", M::Ky6},   {L"Ky6h", M::Ky6h}, {L"Ky7k", M::Ky7k},
        // Case, blanks, prefixes and longer names are not the model.
        {L"", std::nullopt},      {L"ky1", std::nullopt},    {L"KY1", std::nullopt},
        {L"Ky1 ", std::nullopt},  {L" Ky1", std::nullopt},   {L"Ky", std::nullopt},
        {L"Ky10", std::nullopt},  {L"Ky2K", std::nullopt},   {L"Ky2000", std::nullopt},
        {L"Ky3", std::nullopt},   {L"Ky7000", std::nullopt}, {L"Ky1 Mic", std::nullopt},
    };
    // An empty optional equals only nullopt, so a wrong match fails with the offending text
    // streamed.
    for (const auto& c : cases) EXPECT_EQ(ConsoleModelOf(c.text), c.model) << c.text;
}

TEST(ConsoleModel, OneOfTheModels)
{
    const struct {
        const wchar_t* text;
        bool expected;
    } cases[] = {
        {L"Ky2k", true}, {L"Ky3k", true}, {L"Ky2", false}, {L"Ky2h", false},
        {L"ky2k", false}, {L"", false},   {L"Ky2k\n", false},
    };
    // A name that parses but lies outside the braced set gives false, as does any text that does
    // not parse at all.
    for (const auto& c : cases) EXPECT_EQ(IsConsoleModel(c.text, {M::Ky2k, M::Ky3k}), c.expected) << c.text;
    EXPECT_TRUE(IsConsoleModel(L"Ky1", {M::Ky1}));
    // An empty set matches nothing, even a valid name.
    EXPECT_FALSE(IsConsoleModel(L"Ky1", {}));
    EXPECT_FALSE(IsConsoleModel(L"", {}));
}

} // namespace
