/*
 * Declares the search used over the model. SearchPathImpl splits the string into components with
 * an optional one-character operator and wide comparison value, and keeps a cursor plus a stack of
 * saved positions. SearchImpl routes every specification call through its specification_ pointer,
 * gathers results and offers empty virtual hooks for derived searches. comparisonFor supplies the
 * comparison object for a candidate.
 */
#pragma once

// Search strings over the console's model: components separated by backslashes, the first
// naming the plug-in, the last optionally carrying a comparison ('Value=3', 'Level<-10',
// 'Name>M'). Parsed once; a cursor walks the components.

#include "qiro/Search.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qiro {

class SearchPathImpl : public SearchSpecification {
public:
    explicit SearchPathImpl(const std::string& searchString);

    std::string nextComponent() override;
    std::string getComponent() override;
    void advance() override;
    bool isLastComponent() override;
    std::string peekNextComponent() override;
    std::vector<std::string> getComponents() override;
    void reserved() override;
    bool hasComparison() override;
    std::wstring getComparisonValue() override;
    std::string getComparisonOperator() override;
    void pushPosition() override;
    int popPosition() override;

private:
    std::vector<std::string> components_;
    std::vector<std::string> unusedComponents_; // never filled; what getComponents returns
    std::wstring comparisonValue_;
    // One character, like each operator comparisonFor recognises; starts as '\0'.
    char comparisonOperator_ = '\0';
    std::size_t position_ = 0; // components_.size() is the end position
    // Cursor positions saved by pushPosition, for popPosition.
    std::vector<std::size_t> savedPositions_;
};

class SearchImpl : public Search {
public:
    explicit SearchImpl(const std::string& searchString);
    // A copy would duplicate the raw specification_ pointer along with path_.
    SearchImpl(const SearchImpl&) = delete;
    SearchImpl& operator=(const SearchImpl&) = delete;
    // Unlike the interfaces it implements, this destructor is public and virtual, so a derived
    // search can be destroyed through a SearchImpl pointer.
    virtual ~SearchImpl() = default;

    // These forwards go through specification_, not path_, so they behave as whichever
    // specification that pointer names.
    std::string nextComponent() override { return specification_->nextComponent(); }
    std::string getComponent() override { return specification_->getComponent(); }
    void advance() override { specification_->advance(); }
    bool isLastComponent() override { return specification_->isLastComponent(); }
    std::string peekNextComponent() override { return specification_->peekNextComponent(); }
    std::vector<std::string> getComponents() override { return specification_->getComponents(); }
    void reserved() override { specification_->reserved(); }
    bool hasComparison() override { return specification_->hasComparison(); }
    std::wstring getComparisonValue() override { return specification_->getComparisonValue(); }
    std::string getComparisonOperator() override { return specification_->getComparisonOperator(); }
    void pushPosition() override { specification_->pushPosition(); }
    int popPosition() override;

    void addResult(void* element) override;
    // Returns a copy, so results added later do not appear in a vector already handed out.
    std::vector<void*> getResults() override { return results_; }
    bool matches(const std::wstring& candidate) override;
    bool matches(double candidate) override;
    bool matches(long candidate) override;
    void enterItem(Item* item) override;

    // Notifications for derived searches; empty here.
    virtual void spareHook(void*) {}
    virtual void resultAdded(void*) {}
    virtual void itemEntered(Item*) {}
    virtual void positionPopped() {}

private:
    std::vector<void*> results_;
    // Members are built in declaration order, so path_ is complete before specification_ is
    // initialised.
    SearchPathImpl path_;
    SearchSpecification* specification_;
};

// Comparisons of a candidate with the comparison value; shared, stateless singletons.
template <class T>
struct ComparisonFunction {
    // The candidate comes first: LessComparison with candidate -20 and value -10 yields true, as
    // 'Level<-10' expects.
    virtual bool compare(const T& candidate, const T& value) const = 0;

protected:
    // Protected and non-virtual, so a comparison object cannot be deleted through this base.
    ~ComparisonFunction() = default;
};

template <class T>
struct EqualComparison final : ComparisonFunction<T> {
    bool compare(const T& candidate, const T& value) const override { return candidate == value; }
};

template <class T>
struct LessComparison final : ComparisonFunction<T> {
    bool compare(const T& candidate, const T& value) const override { return candidate < value; }
};

template <class T>
struct GreaterComparison final : ComparisonFunction<T> {
    bool compare(const T& candidate, const T& value) const override { return candidate > value; }
};

// "=", "<" or ">"; any other text compares for equality.
template <class T>
const ComparisonFunction<T>& comparisonFor(const std::string& operatorText)
{
    // Function-local statics are built once per T on first use, so the returned references stay
    // valid for the rest of the program.
    static const EqualComparison<T> equal;
    static const LessComparison<T> less;
    static const GreaterComparison<T> greater;
    if (operatorText == "<") return less;
    if (operatorText == ">") return greater;
    // A two-character operator such as "<=" matches neither test above and so compares for
    // equality.
    return equal;
}

} // namespace qiro
