// Time to find the triples with a given side, hypotenuse, leg, perimeter, area or inradius: for
// each measure the median and the slowest of random values up to the largest it takes, beside
// values with many divisors; the primitive ones alone, then with their multiples, the first 1000
// listed (as Find side lists them) and the rest counted. Prints the row of the slowest measure
// for each.

#include "bench/table_row.h"
#include "search/measure_search.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

struct Slowest {
    double millis = 0;
    double median = 0;
    std::string measure;
};

// Values with many divisors: 963761198400 has 6720, 897612484786617600 (for an area) 103680.
std::vector<std::uint64_t> valuesFor(velmora::Measure measure, int queries,
                                     std::mt19937_64& random) {
    std::uniform_int_distribution<std::uint64_t> anyValue(1, velmora::largestValue(measure));
    std::vector<std::uint64_t> values{963761198400, 999999999989, 1ull << 39,
                                      velmora::largestValue(measure)};
    if (measure == velmora::Measure::Area) {
        values.push_back(897612484786617600);
    }
    while (values.size() < static_cast<std::size_t>(queries)) {
        values.push_back(anyValue(random));
    }
    return values;
}

template <typename Search> Slowest slowestMeasure(int queries, Search search) {
    using Clock = std::chrono::steady_clock;
    std::mt19937_64 random(2026);
    Slowest slowest;
    for (const velmora::Measure measure : velmora::AllMeasures) {
        std::vector<double> millis;
        for (const std::uint64_t value : valuesFor(measure, queries, random)) {
            const auto start = Clock::now();
            const velmora::MeasureMatches found = search(measure, value);
            millis.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (found.beyondRange < 0) {
                std::abort(); // keeps the call from being optimised away
            }
        }
        const double worst = *std::max_element(millis.begin(), millis.end());
        std::nth_element(millis.begin(), millis.begin() + static_cast<long>(millis.size() / 2),
                         millis.end());
        if (worst > slowest.millis) {
            slowest = {worst, millis[millis.size() / 2],
                       std::string(velmora::measureName(measure))};
        }
    }
    return slowest;
}

void printSlowest(const char* what, const Slowest& slowest) {
    constexpr double GoalMillis = 10.0;
    using velmora::bench::format;
    velmora::bench::printRow(what,
                             format("%s: at most %.2f ms, median %.3f ms", slowest.measure.c_str(),
                                    slowest.millis, slowest.median),
                             "<= 10 ms", slowest.millis <= GoalMillis);
}

} // namespace

int main() {
    printSlowest("Triples by a measure up to 10^12 (slowest)",
                 slowestMeasure(2001, [](velmora::Measure measure, std::uint64_t value) {
                     return velmora::triplesWithMeasure(measure, value, false);
                 }));
    printSlowest("... with multiples, first 1000 listed (slowest)",
                 slowestMeasure(201, [](velmora::Measure measure, std::uint64_t value) {
                     return velmora::triplesWithMeasure(measure, value, true, 1000);
                 }));
    return 0;
}
