#pragma once

#include "presentation/row_text.h"
#include "search/generator_pair.h"
#include "tests/support/primitive_pairs.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>

namespace velmora::testing {

// What is wrong with a table row, or nothing when it is blank or shows a primitive pair with its
// own triple and angle. Worked out from the numbers, not with the program's formatting.
inline std::optional<std::string> rowProblem(const RowTexts& cells) {
    if (cells == RowTexts{}) {
        return std::nullopt;
    }
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    const auto parse = [](const std::string& text, std::uint32_t& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size();
    };
    if (!parse(cells[0], x) || !parse(cells[1], y) || !(y >= 1 && y < x && x <= MaxX) ||
        !hasCoprimeLegs(x, y)) {
        return "(" + cells[0] + ", " + cells[1] + ") is not a primitive pair";
    }
    const std::uint64_t a = std::uint64_t{x} * x - std::uint64_t{y} * y;
    const std::uint64_t b = 2 * std::uint64_t{x} * y;
    const std::uint64_t c = std::uint64_t{x} * x + std::uint64_t{y} * y;
    if (cells[2] != std::to_string(a) || cells[3] != std::to_string(b) ||
        cells[4] != std::to_string(c)) {
        return "wrong triple for (" + cells[0] + ", " + cells[1] + ")";
    }
    const double degrees = std::atan2(double(a), double(b)) * 180.0 / std::numbers::pi;
    if (std::abs(std::stod(cells[5]) - degrees) > 0.0005 + 1e-9) {
        return "angle " + cells[5] + " for " + std::to_string(degrees);
    }
    return std::nullopt;
}

} // namespace velmora::testing
