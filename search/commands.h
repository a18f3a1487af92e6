#pragma once

#include "search_state.h"
#include "search_window.h"

namespace velmora {

// The three commands behind the window's events. goBtnClick lets EConvertError through when a
// box does not hold a number; the window shows it.

// Window created: pair (2, 1), start message, formula lines.
void FormCreate(SearchState& state, SearchWindow& window);

// GO: reads and corrects the pair; runs a page unless it had to correct it.
void goBtnClick(SearchState& state, SearchWindow& window);

// reset: pair (2, 1), all rows blank, start message.
void resetBTnClick(SearchState& state, SearchWindow& window);

} // namespace velmora
