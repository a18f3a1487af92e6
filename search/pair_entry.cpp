#include "search/pair_entry.h"

#include "search/messages.h"

#include <algorithm>
#include <charconv>

namespace velmora {

namespace {

bool isAsciiDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

} // namespace

Expected<std::int32_t> parseInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits =
        (!text.empty() && (text.front() == '-' || text.front() == '+')) ? text.substr(1) : text;

    // from_chars alone would take a leading '-' twice and stop early on trailing junk.
    if (!digits.empty() && std::all_of(digits.begin(), digits.end(), isAsciiDigit)) {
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
    return Failure{conversionError(text)};
}

PairEntry correctPair(std::int32_t enteredX, std::int32_t enteredY) {
    std::uint32_t x = enteredX < 0 ? 0 : static_cast<std::uint32_t>(enteredX);
    std::uint32_t y = enteredY < 0 ? 0 : static_cast<std::uint32_t>(enteredY);
    bool corrected = false;
    if (x < 2) {
        x = 2;
        corrected = true;
    }
    // Four-digit boxes cannot go past MaxX, but the command line can.
    if (x > MaxX) {
        x = MaxX;
        corrected = true;
    }
    if (y == 0) {
        y = 1;
        corrected = true;
    }
    if (y >= x) {
        y = x - 1;
        corrected = true;
    }
    return {{x, y}, corrected};
}

Expected<PairEntry> readPair(std::string_view xText, std::string_view yText) {
    if (xText.empty() || yText.empty()) {
        return PairEntry{DefaultPair, true};
    }
    const Expected<std::int32_t> x = parseInteger(xText);
    if (!x) {
        return Failure{x.failure()};
    }
    const Expected<std::int32_t> y = parseInteger(yText);
    if (!y) {
        return Failure{y.failure()};
    }
    return correctPair(*x, *y);
}

} // namespace velmora
