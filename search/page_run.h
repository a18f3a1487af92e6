#pragma once

#include "search/search_state.h"
#include "search/search_window.h"

namespace velmora {

// Stores the pair and shows it in the two boxes; leaves everything else alone.
void showPair(SearchState& state, SearchWindow& window, GeneratorPair pair);

// Runs one page: from (state.x, state.y) it tests pairs in search order, draws each primitive
// triple into the next row, and stops when RowCount rows are written or x passes MaxX; then it
// shows the pair where the next page starts.
// Expects 2 <= x <= MaxX, 1 <= y < x and row == 1.
void runPage(SearchState& state, SearchWindow& window);

} // namespace velmora
