#pragma once

// The contents of one value table as read from its element, before it becomes a TableImpl.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tables {

class Operation;

enum class ValueKind { Long, Double };

// "Index", "Value", any other text.
enum class IncrementKind { Index = 0, Value = 1, Unknown = 2 };

struct TableData {
    std::string name;
    ValueKind kind = ValueKind::Long;
    // One value per row. Every long fits a double exactly, so one sequence serves both kinds.
    std::vector<double> values;
    std::map<long, std::string> stringValues;
    std::vector<long> imageIndexes;
    std::vector<std::uint32_t> ledRingBitmaps;
    std::vector<double> mappedValues;
    long minIndex = 0;
    long maxIndex = -1;
    IncrementKind increment = IncrementKind::Index;
    bool descending = false;
    const Operation* operation = nullptr;
};

} // namespace tables
