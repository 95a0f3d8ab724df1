#pragma once

// Measures with the high-resolution performance counter, less the cost of one counter read.

#include <cstdint>

class Stopwatch {
public:
    Stopwatch();
    void Start();
    std::int64_t ElapsedTicks() const;

private:
    std::int64_t start = 0;
    std::int64_t overhead = 0;
};
