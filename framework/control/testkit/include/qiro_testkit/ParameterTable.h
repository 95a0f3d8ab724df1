#pragma once

// The check of a control's parameter table: every id the control accepts takes its own value
// kind and no other, and every other id takes none. For GoogleTest programs.

#include "qiro/Control.h"
#include "qiro/ValueCell.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qiro_testkit {

// The accepted ids and the kind each takes: an id in none of the kind lists takes an int.
struct ParameterTable {
    std::vector<int> accepted = {};
    std::vector<int> stringIds = {};
    std::vector<int> doubleIds = {};
    std::vector<int> intVectorIds = {};
    std::vector<int> doubleVectorIds = {};
    std::vector<int> stringVectorIds = {};
    std::vector<int> stringListIds = {};
};

// One list id per vector kind (0: none), for tables written that way.
struct ListParameterIds {
    int texts = 0;
    int integers = 0;
    int doubles = 0;
};

// first, first + 1, ..., last.
std::vector<int> IdRange(int first, int last);
// The ranges one after the other; {id, id} is a single id.
std::vector<int> IdRanges(std::initializer_list<std::pair<int, int>> ranges);

// A control's parameter function, or a control's SetValue overloads (ControlSetter).
using ParameterSetter = std::function<bool(std::int16_t, const qiro::ValueCell&)>;
ParameterSetter ControlSetter(qiro::Control& control);

// Every id from -20 to 4096 and the 16-bit extremes, each with all seven value kinds: an
// accepted id takes its own kind only, any other id takes none.
void ExpectParameterTable(const ParameterSetter& set, const ParameterTable& table);
void ExpectParameterTable(const ParameterSetter& set, const ParameterTable& table, const ListParameterIds& lists);

} // namespace qiro_testkit
