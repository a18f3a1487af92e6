// Time to find the triples with a given side: the median over random sides, beside one full scan
// of every triple for a single side. Prints its row of the benchmark table.

#include "bench/table_row.h"
#include "search/pair_order.h"
#include "search/primitive_pair.h"
#include "search/side_search.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

int main() {
    using Clock = std::chrono::steady_clock;
    std::mt19937 random(2026);
    std::uniform_int_distribution<std::uint32_t> anySide(1, velmora::LargestSide);
    std::vector<double> millis;
    std::size_t found = 0;
    for (int query = 0; query < 2001; ++query) {
        const std::uint32_t side = anySide(random);
        const auto start = Clock::now();
        found += velmora::triplesWithSide(side).rows.size();
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::nth_element(millis.begin(), millis.begin() + 1000, millis.end());
    const double median = millis[1000];

    // The scan the divisors spare: every pair in the range, for one side.
    const std::uint32_t side = velmora::LargestSide;
    const auto start = Clock::now();
    long long scanned = 0;
    for (velmora::GeneratorPair pair = velmora::DefaultPair; pair.x <= velmora::MaxX;
         pair = velmora::nextPair(pair)) {
        const std::uint32_t x = pair.x;
        const std::uint32_t y = pair.y;
        if ((x * x - y * y == side || 2 * x * y == side || x * x + y * y == side) &&
            velmora::isPrimitivePair(x, y)) {
            ++scanned;
        }
    }
    const double scanMillis =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();

    constexpr double GoalMillis = 1.0;
    using velmora::bench::format;
    velmora::bench::printRow(
        "Triples with a side, median of 2001 random",
        format("%.3f ms vs full scan %.0f ms (%zu, %lld)", median, scanMillis, found, scanned),
        "<= 1 ms", median <= GoalMillis);
    return 0;
}
