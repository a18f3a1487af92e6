// Pairs tested per second over the whole sweep from (2, 1) to the limit, paging as GO does but
// with no window, beside a plain loop of Euclid's algorithm on the legs over the same pairs.
// Prints its row of the benchmark table.

#include "bench/table_row.h"
#include "search/commands.h"
#include "search/messages.h"
#include "search/pair_order.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// Takes what the search shows and throws it away.
class NullWindow : public velmora::SearchWindow {
public:
    std::string x;
    std::string y;
    std::string message;
    long long rows = 0;

    [[nodiscard]] std::string xText() const override { return x; }
    [[nodiscard]] std::string yText() const override { return y; }
    void setXText(const std::string& text) override { x = text; }
    void setYText(const std::string& text) override { y = text; }
    void setMessage(const std::string& text) override { message = text; }
    void setFormulaLine(int, const std::string&) override {}
    void processPendingEventsOnce() override {}
    void drawRow(std::uint8_t, const velmora::TripleRow&) override { ++rows; }
    void clearRow(std::uint8_t) override {}
};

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
        velmora::SearchState state;
        NullWindow window;
        velmora::startSearch(state, window);
        while (window.message != velmora::LimitReachedMessage) {
            velmora::nextPage(state, window);
        }
        searchRows = window.rows;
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
