#pragma once

#include <string>
#include <vector>

namespace velmora {

// The languages the browser's user prefers, most wanted first (navigator.languages, or
// navigator.language where a browser has only that).
[[nodiscard]] std::vector<std::string> browserLanguages();

} // namespace velmora
