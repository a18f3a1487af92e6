#pragma once

#include <cstdint>

namespace velmora {

// The whole square root of a value below 2^52: the largest r with r² <= value.
[[nodiscard]] std::uint64_t squareRoot(std::uint64_t value);

} // namespace velmora
