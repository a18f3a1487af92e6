#include "search/leg_angle.h"

#include <array>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

constexpr int TableSteps = 64;

// atan(k / 64) for k from 0 to 64, each within half a unit in the last place.
std::array<double, TableSteps + 1> arctangentTable() {
    std::array<double, TableSteps + 1> table{};
    for (int step = 0; step <= TableSteps; ++step) {
        table[static_cast<std::size_t>(step)] = std::atan(static_cast<double>(step) / TableSteps);
    }
    return table;
}

} // namespace

double angleOppositeA(std::uint32_t x, std::uint32_t y) {
    // Made once, on first use, and never changed.
    static const std::array<double, TableSteps + 1> arctangentAt = arctangentTable();
    const double ratio = static_cast<double>(y) / static_cast<double>(x);
    const auto step = static_cast<int>(ratio * TableSteps + 0.5);
    const double nearest = static_cast<double>(step) / TableSteps;
    // atan(ratio) = atan(nearest) + atan(rest), with |rest| <= 1/128.
    const double rest = (ratio - nearest) / (1.0 + ratio * nearest);
    const double square = rest * rest;
    const double restAngle =
        rest * (1.0 - square * (1.0 / 3.0 - square * (1.0 / 5.0 - square * (1.0 / 7.0))));
    const double halfOfB = arctangentAt[static_cast<std::size_t>(step)] + restAngle;
    return std::numbers::pi / 2 - 2.0 * halfOfB;
}

} // namespace velmora
