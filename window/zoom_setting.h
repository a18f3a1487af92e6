#pragma once

#include "search/expected.h"

#include <optional>

namespace velmora {

// The zoom chosen with the keys, kept for the next start in the desktop's usual place for
// settings (a file under ~/.config on Linux, the registry on Windows).

// The saved zoom, or 100 when none was saved. A value that is not a percentage from 100 to 300
// (a damaged or hand-edited file), or settings that cannot be read, fail with one line that
// says so, for standard error; the window then opens at 100.
[[nodiscard]] Expected<int> savedZoom();

void saveZoom(int percent);

// The zoom the window opens at: --zoom's when it was given (for this start only), else the saved
// one, or 100 with the complaint on standard error.
[[nodiscard]] int startZoom(std::optional<int> commandLineZoom);

} // namespace velmora
