// Time to find the primitive triples with a given side, hypotenuse, leg, perimeter, area or
// inradius: for each measure the median and the slowest of random values up to the largest it
// takes, beside values with many divisors. Prints the row of the slowest measure.

#include "bench/table_row.h"
#include "search/measure_search.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

int main() {
    using Clock = std::chrono::steady_clock;
    std::mt19937_64 random(2026);
    constexpr int Queries = 2001;
    double slowestMillis = 0;
    double slowestMedian = 0;
    std::string slowestMeasure;
    for (const velmora::Measure measure : velmora::AllMeasures) {
        std::uniform_int_distribution<std::uint64_t> anyValue(1, velmora::largestValue(measure));
        std::vector<std::uint64_t> values{963761198400, 999999999989, 1ull << 39,
                                          velmora::largestValue(measure)};
        while (values.size() < Queries) {
            values.push_back(anyValue(random));
        }
        std::vector<double> millis;
        for (const std::uint64_t value : values) {
            const auto start = Clock::now();
            const auto found = velmora::triplesWithMeasure(measure, value, false);
            millis.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (found.beyondRange < 0) {
                return 1; // keeps the call from being optimised away
            }
        }
        const double worst = *std::max_element(millis.begin(), millis.end());
        std::nth_element(millis.begin(), millis.begin() + Queries / 2, millis.end());
        if (worst > slowestMillis) {
            slowestMillis = worst;
            slowestMedian = millis[Queries / 2];
            slowestMeasure = velmora::measureName(measure);
        }
    }
    constexpr double GoalMillis = 10.0;
    using velmora::bench::format;
    velmora::bench::printRow("Triples by a measure up to 10^12 (slowest)",
                             format("%s: at most %.2f ms, median %.3f ms", slowestMeasure.c_str(),
                                    slowestMillis, slowestMedian),
                             "<= 10 ms", slowestMillis <= GoalMillis);
    return 0;
}
