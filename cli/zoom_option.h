#pragma once

#include "search/expected.h"

#include <string_view>

namespace velmora {

// --zoom PERCENT: a whole percentage from 33 to 300, with or without a trailing '%'.
[[nodiscard]] Expected<int> readZoomPercent(std::string_view value);

} // namespace velmora
