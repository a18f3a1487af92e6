#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A command-line value as read: the value, or else the error line to show after "velmora: ".
template <typename Value> struct ReadValue {
    std::optional<Value> value;
    std::string error;
};

// A run of ASCII digits as a number, or nothing when it is not one or does not fit.
template <typename Number> [[nodiscard]] std::optional<Number> digitsValue(std::string_view text) {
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
