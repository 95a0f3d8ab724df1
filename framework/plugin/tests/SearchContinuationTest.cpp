// How a plug-in without attributes answers a search that reached it.

#include "qiro/Plugin.h"
#include "qiro/Exception.h"
#include "qiro/Search.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A search over fixed components; just enough cursor for these rules.
class ListSearch final : public qiro::Search {
public:
    // The cursor starts on the first component, can sit one past the end, and then wraps to 0,
    // like SearchPathImpl's cursor.
    explicit ListSearch(std::vector<std::string> components) : components_(std::move(components)) {}

    std::string nextComponent() override
    {
        advance();
        return getComponent();
    }
    // Past the end this gives an empty string, which throwIfSearchContinues takes as no further
    // component.
    std::string getComponent() override { return position_ < components_.size() ? components_[position_] : ""; }
    void advance() override { position_ = position_ < components_.size() ? position_ + 1 : 0; }
    bool isLastComponent() override { return position_ + 1 >= components_.size(); }
    std::string peekNextComponent() override
    {
        return position_ + 1 < components_.size() ? components_[position_ + 1] : "";
    }
    std::vector<std::string> getComponents() override { return {}; }
    void reserved() override {}
    bool hasComparison() override { return false; }
    std::wstring getComparisonValue() override { return L""; }
    // A one-character string holding '\0', the same form SearchImpl gives with no operator.
    std::string getComparisonOperator() override { return std::string(1, '\0'); }
    // Saving is a no-op because these rules never restore a position.
    void pushPosition() override {}
    int popPosition() override { return 0; }
    void addResult(void* element) override { results_.push_back(element); }
    std::vector<void*> getResults() override { return results_; }
    bool matches(const std::wstring&) override { return true; }
    bool matches(double) override { return true; }
    bool matches(long) override { return true; }
    void enterItem(qiro::Item*) override {}

private:
    std::vector<std::string> components_;
    std::size_t position_ = 0;
    std::vector<void*> results_;
};

// Runs the tables plug-in's form (name checked first) or the plain form.
std::optional<std::string> thrownComponent(std::vector<std::string> components, bool checkNameFirst)
{
    ListSearch search(std::move(components));
    try {
        // Reads the current component without moving the cursor; a different name throws with that
        // component before anything further is looked at.
        if (checkNameFirst) qiro::throwIfSearchNamesOther(&search, L"Tables");
        // Moves to the next component and throws with it if it is non-empty.
        qiro::throwIfSearchContinues(&search);
        // Neither check adds results.
        EXPECT_TRUE(search.getResults().empty());
        return std::nullopt;
    } catch (const qiro::InvalidSearchString& e) {
        // The thrown component is returned so each row can compare it.
        return e.component;
    }
}

TEST(SearchContinuation, PluginWithoutAttributes)
{
    struct Case {
        const char* label;
        std::vector<std::string> components;
        bool checkNameFirst;
        std::optional<std::string> thrown;
    };
    // With the name check, a wrong first component is reported even when more follow; without it,
    // only the second component decides.
    const Case cases[] = {
        {"own name alone returns nothing", {"Tables"}, true, std::nullopt},
        {"one more component throws with it", {"Tables", "Gain"}, true, std::string("Gain")},
        {"another name throws with that name", {"Mixer"}, true, std::string("Mixer")},
        {"another name and more throws with the name", {"Mixer", "Gain"}, true, std::string("Mixer")},
        {"plain form: another name alone returns", {"Mixer"}, false, std::nullopt},
        {"plain form: a further component throws", {"Mixer", "Gain"}, false, std::string("Gain")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownComponent(c.components, c.checkNameFirst), c.thrown) << c.label;
    }
}

} // namespace
