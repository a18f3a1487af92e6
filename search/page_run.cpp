#include "page_run.h"

#include "messages.h"

#include <cmath>
#include <string>
#include <utility>

namespace velmora {

std::uint32_t GCD(std::uint32_t p, std::uint32_t q) {
    do {
        if (q > p) {
            std::swap(p, q);
        }
        p %= q;
    } while (p != 0);
    return q;
}

void SetXY(SearchState& state, SearchWindow& window, std::uint16_t x, std::uint16_t y) {
    state.x = x;
    state.y = y;
    window.setXText(std::to_string(state.x));
    window.setYText(std::to_string(state.y));
}

void Generate(SearchState& state, SearchWindow& window) {
    window.setMessage(std::string(MsgBusy));
    window.processPendingEventsOnce();

    bool limitReached = false;
    bool pageFull = false;
    while (!limitReached && !pageFull) {
        // x <= MaxX keeps every value below 2^32.
        state.a = state.x * state.x - state.y * state.y;
        state.b = 2 * state.x * state.y;
        // b = 2xy is even, so an even a shares the factor 2 with it: such a pair is not
        // primitive, and skipping GCD for it halves the work of a page.
        if (state.a % 2 == 1 && GCD(state.a, state.b) == 1) {
            state.c = state.x * state.x + state.y * state.y;
            // The quotient and arctangent in extended precision, stored as a double.
            state.angle = static_cast<double>(
                std::atan(static_cast<long double>(state.a) / static_cast<long double>(state.b)));
            window.DrawRow(state);
            ++state.row;
            pageFull = state.row == RowCount + 1;
        }
        ++state.y;
        if (state.y == state.x) {
            ++state.x;
            state.y = 1;
            limitReached = state.x > MaxX;
        }
    }

    if (limitReached) {
        window.setMessage(std::string(MsgLimit));
        state.x = MaxX;
        state.y = MaxX - 1;
    } else {
        window.setMessage(std::string(MsgPause));
    }
    SetXY(state, window, static_cast<std::uint16_t>(state.x), static_cast<std::uint16_t>(state.y));
}

} // namespace velmora
