/*
 * Splits a backslash-separated search string into components, takes a comparison operator and
 * value off the last one, and walks the components with a circular cursor whose positions can be
 * saved and restored in last-in, first-out order. SearchImpl owns the path and sends position pops
 * through specification_, which points at that path. It keeps added results in order and matches
 * string, double or long candidates against the comparison value. Subclasses hear about added
 * results, entered items and pops through the resultAdded, itemEntered and positionPopped hooks.
 */
#include "qiro/SearchImpl.h"

#include "qiro/Text.h"

#include <sstream>

namespace qiro {

SearchPathImpl::SearchPathImpl(const std::string& searchString)
{
    // A read that reaches the end without taking a character ends the split, so a trailing
    // backslash adds nothing while an inner "\\" gives an empty component.
    std::istringstream stream(searchString);
    std::string piece;
    while (std::getline(stream, piece, '\\')) components_.push_back(piece);

    if (!components_.empty()) {
        std::string& last = components_.back();
        // The first '=', '<' or '>' is the operator and everything after it is the value, so
        // "Name>M=N" gives '>' and L"M=N". Only the last component is searched, so "A=1\\B" keeps
        // "A=1" as a plain component.
        const auto at = last.find_first_of("=<>");
        if (at != std::string::npos) {
            comparisonOperator_ = last[at];
            comparisonValue_ = widen(std::string_view(last).substr(at + 1));
            // Erasing from the operator leaves only the name: "Value=1" becomes "Value", and "B<"
            // becomes "B" with an empty value.
            last.erase(at);
        }
    }
    position_ = 0;
}

std::string SearchPathImpl::nextComponent()
{
    advance();
    return getComponent();
}

std::string SearchPathImpl::getComponent()
{
    return position_ < components_.size() ? components_[position_] : std::string();
}

void SearchPathImpl::advance()
{
    // Circular: the end position follows the last component and leads back to the first.
    position_ = position_ < components_.size() ? position_ + 1 : 0;
}

bool SearchPathImpl::isLastComponent()
{
    // True on the last component and also at the end position after it; with no components it is
    // always true.
    return position_ + 1 >= components_.size();
}

std::string SearchPathImpl::peekNextComponent()
{
    return position_ + 1 < components_.size() ? components_[position_ + 1] : std::string();
}

std::vector<std::string> SearchPathImpl::getComponents()
{
    return unusedComponents_;
}

void SearchPathImpl::reserved() {}

bool SearchPathImpl::hasComparison()
{
    // No operator found leaves '\0', and getComparisonOperator then gives a one-character string
    // holding '\0' rather than an empty string.
    return comparisonOperator_ != '\0';
}

std::wstring SearchPathImpl::getComparisonValue()
{
    return comparisonValue_;
}

std::string SearchPathImpl::getComparisonOperator()
{
    return std::string(1, comparisonOperator_);
}

void SearchPathImpl::pushPosition()
{
    savedPositions_.push_back(position_);
}

int SearchPathImpl::popPosition()
{
    // With nothing saved, the position stays where it is and 0 comes back, the same count as after
    // popping the last saved position.
    if (savedPositions_.empty()) return 0;
    position_ = savedPositions_.back();
    savedPositions_.pop_back();
    // The result is how many saved positions remain after this pop.
    return static_cast<int>(savedPositions_.size());
}

SearchImpl::SearchImpl(const std::string& searchString) : path_(searchString), specification_(&path_) {}

int SearchImpl::popPosition()
{
    const int remaining = specification_->popPosition();
    // positionPopped runs after the cursor is restored, so a subclass sees the restored position.
    positionPopped();
    return remaining;
}

void SearchImpl::addResult(void* element)
{
    // resultAdded runs before the append, so inside the hook getResults does not yet hold the new
    // element.
    resultAdded(element);
    results_.push_back(element);
}

void SearchImpl::enterItem(Item* item)
{
    // The position is saved before itemEntered runs, and a later popPosition returns to it.
    pushPosition();
    itemEntered(item);
}

namespace {

// The comparison value read as a number the way a stream reads one; no number gives 0.
template <class T>
T numberFrom(const std::wstring& text)
{
    std::wistringstream stream(text);
    T value{};
    stream >> value;
    return value;
}

} // namespace

bool SearchImpl::matches(const std::wstring& candidate)
{
    const std::wstring value = getComparisonValue();
    // An empty value, which includes having no comparison at all, matches every candidate.
    if (value.empty()) return true;
    return comparisonFor<std::wstring>(getComparisonOperator()).compare(candidate, value);
}

bool SearchImpl::matches(double candidate)
{
    const std::wstring value = getComparisonValue();
    if (value.empty()) return true;
    // "abc" reads as 0 and "-10.5" as -10.5, and comparisonFor picks the comparison from the
    // operator.
    return comparisonFor<double>(getComparisonOperator()).compare(candidate, numberFrom<double>(value));
}

bool SearchImpl::matches(long candidate)
{
    const std::wstring value = getComparisonValue();
    if (value.empty()) return true;
    return comparisonFor<long>(getComparisonOperator()).compare(candidate, numberFrom<long>(value));
}

} // namespace qiro
