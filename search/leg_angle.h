#pragma once

#include <cstdint>
#include <span>

namespace velmora {

// The angle opposite a = x² - y² in the triangle of the pair (x, y), 1 <= y < x, in radians: the
// value of atan2(a, b) for b = 2xy, within 1e-15, about twice as quick. Since tan of twice
// atan(y / x) is b / a, the angle is pi/2 - 2 atan(y / x), and y / x lies below 1, where a
// rational function of one division gives atan without a table or a branch.
[[nodiscard]] double angleOppositeA(std::uint32_t x, std::uint32_t y);

// The angles opposite a of the pairs (x, firstY), (x, firstY + 2), (x, firstY + 4) ... in order,
// one for each element of angles: the values angleOppositeA gives, worked out side by side (in
// the CPU's vector registers where it has them; a quarter quicker again). Expects every y below x.
void anglesOppositeA(std::uint32_t x, std::uint32_t firstY, std::span<double> angles);

} // namespace velmora
