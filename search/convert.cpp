/*
 * Turns the text of a box into a 32-bit integer, or throws an error that keeps the text: one sign
 * is split off, the rest must be digits throughout, and the range is checked last.
 */
#include "search/convert.h"

#include "search/messages.h"

#include <algorithm>
#include <charconv>

namespace velmora {

namespace {

bool isAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

} // namespace

NotAnIntegerError::NotAnIntegerError(std::string_view boxText)
    : std::runtime_error(notAnIntegerMessage(boxText)), boxText_(boxText) {
}

std::int32_t parseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits =
        (!text.empty() && (text.front() == '-' || text.front() == '+')) ? text.substr(1) : text;

    // from_chars alone would take a leading '-' twice and stop early on trailing junk.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), isAsciiDigit)) {
        // 64 bits wide, so that 2147483648 still fits before the sign is applied: "-2147483648" is
        // accepted and "2147483648" is refused. A number too long even for 64 bits sets error and
        // reaches the same throw.
        std::int64_t magnitude = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        if (error == std::errc{} && end == digits.data() + digits.size()) {
            const std::int64_t value = negative ? -magnitude : magnitude;
            if (value >= INT32_MIN && value <= INT32_MAX) {
                return static_cast<std::int32_t>(value);
            }
        }
    }
    throw NotAnIntegerError(text);
}

} // namespace velmora
