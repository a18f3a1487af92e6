/*
 * Turns a UTF-8 text into one with visible names for what would not show, and checks texts for
 * well-formed UTF-8. Both walk the text from the front by the length a shared strict decoder
 * reports. Its length 0 marks bytes that are not UTF-8: the display names one byte and goes on,
 * while the check ends there with false.
 */
#include "text/visible_text.h"

#include "text/invisible_code_points.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace velmora {

namespace {

bool isInvisible(char32_t codePoint) {
    using invisible_code_points::Range;
    using invisible_code_points::Ranges;
    // Finds the first range that starts after the code point, so the one before it is the sole
    // candidate. This relies on Ranges being sorted and not overlapping.
    const auto range = std::upper_bound(
        Ranges.begin(), Ranges.end(), codePoint,
        [](char32_t value, const Range& candidate) { return value < candidate.first; });
    return range != Ranges.begin() && codePoint <= std::prev(range)->last;
}

// The code point that starts at text[0] and its length in bytes, or length 0 when the bytes there
// are not well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// The text must not be empty, since its first byte is read before any size check.
Decoded decodeUtf8(std::string_view text) {
    const auto byte = [&text](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) {
        return {};
    }
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) {
            return {};
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82 and ends as
        // 0x20AC.
        codePoint = (codePoint << 6) | (byte(index) & 0x3Fu);
    }
    // A value below the smallest for its length is an overlong form: C0 80 decodes to 0, below
    // 0x80.
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {codePoint, length};
}

std::string named(const char* pattern, unsigned value) {
    // The longest name made here, <U+10FFFF>, takes 10 characters and the closing zero.
    std::array<char, 16> name{};
    const int length = std::snprintf(name.data(), name.size(), pattern, value);
    return {name.data(), static_cast<std::size_t>(std::max(length, 0))};
}

} // namespace

std::string visibleText(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded next = decodeUtf8(utf8);
        if (next.length == 0) {
            shown += named("<0x%02X>", static_cast<std::uint8_t>(utf8.front()));
            // Dropping a single byte lets decoding resume at the next one: E2 82 41 gives
            // <0xE2><0x82>A.
            utf8.remove_prefix(1);
            continue;
        }
        if (next.codePoint == 0) {
            shown += "\u2400";
        } else if (isInvisible(next.codePoint)) {
            shown += named("<U+%04X>", static_cast<unsigned>(next.codePoint));
        } else {
            shown += utf8.substr(0, next.length);
        }
        utf8.remove_prefix(next.length);
    }
    return shown;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = decodeUtf8(text).length;
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

} // namespace velmora
