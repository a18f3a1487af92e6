// Pairs tested per second over the whole sweep from (2, 1) to the limit, paging as GO does but
// with no window, beside a plain loop of Euclid's algorithm over the same pairs.
// Prints: throughput PAIRS SEARCH_PAIRS_PER_S PLAIN_PAIRS_PER_S

#include "commands.h"
#include "messages.h"
#include "page_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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
    void DrawRow(const velmora::SearchState&) override { ++rows; }
    void ClearRow(std::uint8_t) override {}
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
    const long long pairs = static_cast<long long>(velmora::MaxX) * (velmora::MaxX - 1) / 2;

    long long searchRows = 0;
    const double searchSeconds = bestSeconds([&] {
        velmora::SearchState state;
        NullWindow window;
        velmora::FormCreate(state, window);
        while (window.message != velmora::MsgLimit) {
            velmora::goBtnClick(state, window);
        }
        searchRows = window.rows;
    });

    long long plainRows = 0;
    const double plainSeconds = bestSeconds([&] {
        plainRows = 0;
        for (std::uint32_t x = 2; x <= velmora::MaxX; ++x) {
            for (std::uint32_t y = 1; y < x; ++y) {
                std::uint32_t p = x * x - y * y;
                std::uint32_t q = 2 * x * y;
                while (q != 0) {
                    const std::uint32_t rest = p % q;
                    p = q;
                    q = rest;
                }
                plainRows += p == 1 ? 1 : 0;
            }
        }
    });

    if (searchRows != plainRows) {
        std::fprintf(stderr, "search_throughput: the search accepted %lld pairs, the loop %lld\n",
                     searchRows, plainRows);
        return 1;
    }
    std::printf("throughput %lld %.0f %.0f\n", pairs, pairs / searchSeconds, pairs / plainSeconds);
    return 0;
}
