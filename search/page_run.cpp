#include "search/page_run.h"

#include "search/messages.h"
#include "search/pair_order.h"

#include <cmath>
#include <string>

namespace velmora {

void showPair(SearchState& state, SearchWindow& window, GeneratorPair pair) {
    state.x = pair.x;
    state.y = pair.y;
    window.setXText(std::to_string(state.x));
    window.setYText(std::to_string(state.y));
}

void runPage(SearchState& state, SearchWindow& window) {
    window.setMessage(std::string(BusyMessage));
    window.processPendingEventsOnce();

    bool limitReached = false;
    bool pageFull = false;
    while (!limitReached && !pageFull) {
        // x <= MaxX keeps every value below 2^32.
        state.a = state.x * state.x - state.y * state.y;
        state.b = 2 * state.x * state.y;
        if (isPrimitivePair(state.x, state.y)) {
            state.c = state.x * state.x + state.y * state.y;
            // Both legs are below 2^53, so they convert exactly. The angle's text does not depend
            // on the last bit of this value (see formatRow).
            state.angle = std::atan2(static_cast<double>(state.a), static_cast<double>(state.b));
            window.drawRow(state.row, {state.x, state.y, state.a, state.b, state.c, state.angle});
            ++state.row;
            pageFull = state.row == RowCount + 1;
        }
        const GeneratorPair next = nextPair({state.x, state.y});
        state.x = next.x;
        state.y = next.y;
        limitReached = state.x > MaxX;
    }

    if (limitReached) {
        window.setMessage(std::string(LimitReachedMessage));
        state.x = MaxX;
        state.y = MaxX - 1;
    } else {
        window.setMessage(std::string(PageFullMessage));
    }
    showPair(state, window, {state.x, state.y});
}

} // namespace velmora
