#pragma once

#include <string>

namespace velmora {

// The zoom chosen with the keys, kept for the next start in the desktop's usual place for
// settings (a file under ~/.config on Linux, the registry on Windows).

struct SavedZoom {
    int percent;
    // When the setting could not be used: one line that says so, for standard error.
    std::string complaint;
};

// The saved zoom, or 100 when none was saved. A value that is not a percentage from 100 to 300
// (a damaged or hand-edited file) gives 100 and a complaint.
[[nodiscard]] SavedZoom savedZoom();

void saveZoom(int percent);

} // namespace velmora
