#pragma once

#include <cstdint>

namespace velmora {

// The angle opposite a = x² - y² in the triangle of the pair (x, y), 1 <= y < x, in radians: the
// value of atan2(a, b) for b = 2xy, within 1e-15, about three times as quick. Since tan of twice
// atan(y / x) is b / a, the angle is pi/2 - 2 atan(y / x), and y / x lies below 1: there atan is
// a table at 64ths and a short series for the rest, whose first left-out term is below 1e-18.
[[nodiscard]] double angleOppositeA(std::uint32_t x, std::uint32_t y);

} // namespace velmora
