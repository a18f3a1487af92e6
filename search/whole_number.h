#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace velmora {

// A run of ASCII digits as a number, or nothing when it is not one (a sign, a blank, another
// script's digit, empty text) or does not fit into Number.
template <typename Number> [[nodiscard]] std::optional<Number> wholeNumber(std::string_view text) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return ch >= '0' && ch <= '9';
    });
    Number value = 0;
    if (digitsOnly) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc{} && end == text.data() + text.size()) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace velmora
