#pragma once

// A search string split into components ("Status\Mixer\Channel 3\Mute=1"), walked through the
// model's items. Neither interface has a virtual destructor: the owner destroys the concrete type.

#include <string>
#include <vector>

namespace qiro {

class Item;

class SearchSpecification {
public:
    virtual std::string nextComponent() = 0;
    virtual std::string getComponent() = 0;
    virtual void advance() = 0;
    virtual bool isLastComponent() = 0;
    virtual std::string peekNextComponent() = 0;
    virtual std::vector<std::string> getComponents() = 0;
    virtual void reserved() = 0;
    virtual bool hasComparison() = 0;
    virtual std::wstring getComparisonValue() = 0;
    virtual std::string getComparisonOperator() = 0;
    virtual void pushPosition() = 0;
    virtual int popPosition() = 0;

protected:
    ~SearchSpecification() = default;
};

class Search : public SearchSpecification {
public:
    virtual void addResult(void* element) = 0;
    virtual std::vector<void*> getResults() = 0;
    virtual bool matches(const std::wstring& candidate) = 0;
    virtual bool matches(double candidate) = 0;
    virtual bool matches(long candidate) = 0;
    virtual void enterItem(Item* item) = 0;

protected:
    ~Search() = default;
};

} // namespace qiro
