#pragma once

#include "search/search_state.h"
#include "search/search_window.h"

namespace velmora {

// The three commands behind the window's events. nextPage lets NotAnIntegerError through when a
// box does not hold a number; the window shows it.

// The window was created: pair (2, 1), start message, formula lines.
void startSearch(SearchState& state, SearchWindow& window);

// GO: reads and corrects the pair from the boxes; runs a page unless it had to correct it.
void nextPage(SearchState& state, SearchWindow& window);

// reset: pair (2, 1), all rows blank, start message.
void resetSearch(SearchState& state, SearchWindow& window);

} // namespace velmora
