// Pairs tested per second over the whole sweep from (2, 1) to the limit, page by page as GO runs
// them, beside a plain loop of Euclid's algorithm on the legs over the same pairs.
// Prints its row of the benchmark table.

#include "bench/table_row.h"
#include "search/page_run.h"
#include "search/pair_order.h"

#include <algorithm>
#include <chrono>

namespace {

double seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

// The fastest of a few runs, which is the least disturbed by the rest of the machine.
template <typename Work> double bestSeconds(Work work) {
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

} // namespace

int main() {
    using velmora::GeneratorPair;
    const double pairs = static_cast<double>(velmora::MaxX) * (velmora::MaxX - 1) / 2;

    long long searchRows = 0;
    const double searchSeconds = bestSeconds([&] {
        searchRows = 0;
        GeneratorPair from = velmora::DefaultPair;
        for (bool limitReached = false; !limitReached;) {
            const velmora::Page page = velmora::runPage(from);
            searchRows += page.rowCount;
            from = page.next;
            limitReached = page.end == velmora::PageEnd::LimitReached;
        }
    });

    long long plainRows = 0;
    const double plainSeconds = bestSeconds([&] {
        plainRows = 0;
        for (GeneratorPair pair = velmora::DefaultPair; pair.x <= velmora::MaxX;
             pair = velmora::nextPair(pair)) {
            std::uint32_t p = pair.x * pair.x - pair.y * pair.y;
            std::uint32_t q = 2 * pair.x * pair.y;
            while (q != 0) {
                const std::uint32_t rest = p % q;
                p = q;
                q = rest;
            }
            plainRows += p == 1 ? 1 : 0;
        }
    });

    if (searchRows != plainRows) {
        std::fprintf(stderr, "search_throughput: the search accepted %lld pairs, the loop %lld\n",
                     searchRows, plainRows);
        return 1;
    }
    using velmora::bench::format;
    velmora::bench::printRow(
        "Search, pairs tested per second",
        format("%.3g vs plain loop %.3g", pairs / searchSeconds, pairs / plainSeconds),
        ">= plain loop", searchSeconds <= plainSeconds);
    return 0;
}
