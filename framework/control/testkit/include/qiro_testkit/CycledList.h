#pragma once

// Long list parameters for tests: n entries that repeat a few given ones in turn.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace qiro_testkit {

template <class T>
std::vector<T> Cycled(std::initializer_list<T> values, std::size_t n)
{
    std::vector<T> list;
    list.reserve(n);
    for (std::size_t i = 0; i < n && values.size() > 0; ++i) list.push_back(values.begin()[i % values.size()]);
    return list;
}

} // namespace qiro_testkit
