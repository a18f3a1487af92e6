#pragma once

namespace velmora {

// The zoom chosen with the keys, kept for the next start in the desktop's usual place for
// settings (a file under ~/.config on Linux, the registry on Windows).

// The saved zoom, or 100 when none was saved. A value that is not a percentage from 100 to 300
// (a damaged or hand-edited file) gives 100 and one line on standard error.
[[nodiscard]] int savedZoom();

void saveZoom(int percent);

} // namespace velmora
