// Look-up throughput of a 520-row table (the size of the gain table) against std::lower_bound
// and plain indexing on a vector of the same values. Prints figures; not a test.
// Takes no arguments: any is named on standard error and ends the program with 2.

#include "TableImpl.h"
#include "qiro/Text.h"
#include "qiro_tools/NumberArgument.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int rows = 520;
constexpr int lookups = 2'000'000;
constexpr int rounds = 5;

volatile double resultSink = 0.0;

std::vector<double> gainValues()
{
    std::vector<double> values{-90.0};
    for (int row = 1; row < rows; ++row) values.push_back(-69.25 + 0.25 * (row - 1));
    return values;
}

// The best of several rounds, in nanoseconds per look-up.
template <class Run>
double nanosecondsPerLookup(Run run)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / lookups);
    }
    return best;
}

void report(const char* what, double table, double reference)
{
    std::printf("%-34s table %7.2f ns   reference %7.2f ns   ratio %5.2f\n", what, table, reference, table / reference);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        std::fprintf(stderr, "%s\n", qiro_tools::UnknownArgument("tables_benchmark", qiro::widen(argv[1])).c_str());
        return qiro_tools::usageExitCode;
    }
    const std::vector<double> values = gainValues();
    tables::TableData data;
    data.name = "Gain";
    data.kind = tables::ValueKind::Double;
    data.values = values;
    data.maxIndex = rows - 1;
    tables::TableImpl table(std::move(data));

    std::mt19937 random(2026);
    std::uniform_real_distribution<double> anyValue(-95.0, 65.0);
    std::uniform_int_distribution<unsigned> anyRow(0, rows - 1);
    std::vector<double> keys(lookups);
    std::vector<unsigned> indexes(lookups);
    for (auto& key : keys) key = anyValue(random);
    for (auto& index : indexes) index = anyRow(random);

    // Sums the results, so the look-ups cannot be left out.
    auto timed = [](const auto& inputs, auto lookUp) {
        return nanosecondsPerLookup([&] {
            double sum = 0.0;
            for (const auto input : inputs) sum += static_cast<double>(lookUp(input));
            resultSink = sum;
        });
    };
    const double tableIndex = timed(keys, [&](double key) { return table.getIndex(key); });
    const double referenceIndex =
        timed(keys, [&](double key) { return std::lower_bound(values.begin(), values.end(), key) - values.begin(); });
    const double tableValue = timed(indexes, [&](unsigned index) { return table.getValueAsDouble(index); });
    const double referenceValue = timed(indexes, [&](unsigned index) { return values[index]; });

    std::printf("%d rows, %d look-ups per round, best of %d rounds\n", rows, lookups, rounds);
    report("getIndex(double) / lower_bound", tableIndex, referenceIndex);
    report("getValueAsDouble / vector index", tableValue, referenceValue);
    return 0;
}
