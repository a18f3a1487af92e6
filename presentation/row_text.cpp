#include "presentation/row_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace velmora {

namespace {

// 180/pi.
constexpr long double DegreesPerRadian = 57.29577951308232L;

// How far from the middle between two thousandths a degree value in double precision must lie to
// round the same way as in extended precision. The two differ by well under 1e-10 thousandths
// for angles up to 90 degrees (a few units in the last place of the angle, and of each product);
// this margin is ten thousand times that.
constexpr double TieMargin = 1e-6;

double extendedPrecisionAngle(std::uint32_t a, std::uint32_t b) {
    return static_cast<double>(
        std::atan(static_cast<long double>(a) / static_cast<long double>(b)));
}

// "00" to "99", for writing numbers two digits at a time.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t value = 0; value < 100; ++value) {
        pairs[2 * value] = static_cast<char>('0' + value / 10);
        pairs[2 * value + 1] = static_cast<char>('0' + value % 10);
    }
    return pairs;
}();

// The text after the whole degrees for each number of thousandths: ".125", ".12", ".1" or
// nothing, trailing zeros dropped; padded to four characters so that it is copied in one move.
struct FractionText {
    std::array<char, 4> text{};
    std::uint8_t length = 0;
};
constexpr std::array<FractionText, 1000> FractionTexts = [] {
    std::array<FractionText, 1000> texts{};
    for (std::size_t thousandths = 1; thousandths < 1000; ++thousandths) {
        FractionText& fraction = texts[thousandths];
        fraction.text = {'.', static_cast<char>('0' + thousandths / 100),
                         static_cast<char>('0' + thousandths / 10 % 10),
                         static_cast<char>('0' + thousandths % 10)};
        fraction.length = thousandths % 10 != 0 ? 4 : thousandths % 100 != 0 ? 3 : 2;
    }
    return texts;
}();

char* writeTwoDigits(char* out, std::size_t value) {
    std::memcpy(out, &DigitPairs[2 * value], 2);
    return out + 2;
}

// Writes the angle's text of a row at out; returns the end.
char* writeAngle(char* out, const TripleRow& values) {
    const double thousandths = values.angle * static_cast<double>(DegreesPerRadian) * 1000.0;
    // An angle of legs a, b > 0 lies below 90 degrees; anything else is left to the exact path.
    const bool inRange = thousandths >= 0.0 && thousandths <= 90000.0;
    const auto whole = inRange ? static_cast<std::uint32_t>(thousandths) : 0u;
    const double fraction = thousandths - whole;
    if (!inRange || std::abs(fraction - 0.5) < TieMargin) {
        const std::string text = formatAngle(extendedPrecisionAngle(values.a, values.b));
        return std::copy(text.begin(), text.end(), out);
    }
    const std::uint32_t rounded = whole + (fraction > 0.5 ? 1u : 0u);
    const std::uint32_t degrees = rounded / 1000;
    if (degrees < 10) {
        *out++ = static_cast<char>('0' + degrees);
    } else {
        out = writeTwoDigits(out, degrees);
    }
    const FractionText& rest = FractionTexts[rounded % 1000];
    std::memcpy(out, rest.text.data(), rest.text.size());
    return out + rest.length;
}

// The eight decimal digits of a value below 10^8, most significant first, one a byte in memory
// order (the leading ones zero), not yet characters: both halves of four digits at once, then
// their two halves of two digits, then single digits, each step a multiplication that divides
// every part by 100 or 10 together.
std::uint64_t eightDigits(std::uint32_t value) {
    static_assert(std::endian::native == std::endian::little,
                  "digits are placed for little-endian");
    const std::uint64_t merged = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    // x * 10486 >> 20 is x / 100 for x below 10^4; x * 103 >> 10 is x / 10 for x below 100.
    const std::uint64_t hundreds = ((merged * 10486) >> 20) & 0x0000007F'0000007F;
    const std::uint64_t pairs = ((merged - 100 * hundreds) << 16) + hundreds;
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F'000F000F;
    return tens + ((pairs - 10 * tens) << 8);
}

constexpr std::uint64_t AsciiZeros = 0x30303030'30303030;

// As std::to_chars, but several times quicker for the numbers of a row. Writes eight bytes or
// ten whatever the number's length, so out must have room for ten.
char* writeNumber(char* out, std::uint32_t value) {
    if (value >= 100'000'000) {
        out = writeTwoDigits(out, value / 100'000'000);
        if (out[-2] == '0') { // a single leading digit
            out[-2] = out[-1];
            --out;
        }
        const std::uint64_t digits = eightDigits(value % 100'000'000) | AsciiZeros;
        std::memcpy(out, &digits, sizeof digits);
        return out + 8;
    }
    const std::uint64_t digits = eightDigits(value);
    // The leading zeros are the lowest bytes; a zero keeps its one digit.
    const auto leadingZeros = digits == 0 ? 7 : static_cast<unsigned>(std::countr_zero(digits)) / 8;
    const std::uint64_t shown = (digits | AsciiZeros) >> (8 * leadingZeros);
    std::memcpy(out, &shown, sizeof shown);
    return out + (8 - leadingZeros);
}

// As writeNumber, for x and y, which are below 10^4 in every row: the four digits of one 32-bit
// value. Writes four bytes whatever the number's length.
char* writeShortNumber(char* out, std::uint32_t value) {
    if (value >= 10'000) {
        return writeNumber(out, value);
    }
    // x * 5243 >> 19 is x / 100 for x below 10^4; x * 103 >> 10 is x / 10 for x below 100.
    const std::uint32_t hundreds = (value * 5243) >> 19;
    const std::uint32_t pairs = hundreds | ((value - 100 * hundreds) << 16);
    const std::uint32_t tens = ((pairs * 103) >> 10) & 0x000F000F;
    const std::uint32_t digits = tens | ((pairs - 10 * tens) << 8);
    const auto leadingZeros = digits == 0 ? 3 : static_cast<unsigned>(std::countr_zero(digits)) / 8;
    const std::uint32_t shown = (digits | 0x30303030) >> (8 * leadingZeros);
    std::memcpy(out, &shown, sizeof shown);
    return out + (4 - leadingZeros);
}

} // namespace

std::string formatAngle(double radians) {
    const long double degrees = static_cast<long double>(radians) * DegreesPerRadian;
    std::array<char, 64> buffer{};
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees,
                                            std::chars_format::fixed, 3);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer.data(), end);
#else
    // The web's C++ library (libc++ 14) writes no floating-point to_chars; its C library, whose
    // only locale is "C", rounds the same way (to_chars is defined as printf in that locale).
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.3Lf", degrees);
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) {
        return {};
    }
    std::string text(buffer.data(), static_cast<std::size_t>(length));
#endif
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string angleText(const TripleRow& values) {
    std::array<char, MaxRowTextLength> text{};
    return {text.data(), writeAngle(text.data(), values)};
}

RowTexts formatRow(const TripleRow& values) {
    return {std::to_string(values.x), std::to_string(values.y), std::to_string(values.a),
            std::to_string(values.b), std::to_string(values.c), angleText(values)};
}

std::string pageText(std::span<const RowTexts> rows) {
    std::string text;
    const auto addLine = [&text](const auto& cells) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            text += cells[column];
            text += column + 1 < cells.size() ? '\t' : '\n';
        }
    };
    addLine(ColumnHeadings);
    for (const RowTexts& cells : rows) {
        addLine(cells);
    }
    return text;
}

char* writeRow(char* out, const TripleRow& values, char separator) {
    out = writeShortNumber(out, values.x);
    *out++ = separator;
    out = writeShortNumber(out, values.y);
    *out++ = separator;
    for (const std::uint32_t number : {values.a, values.b, values.c}) {
        out = writeNumber(out, number);
        *out++ = separator;
    }
    out = writeAngle(out, values);
    *out++ = separator;
    return out;
}

} // namespace velmora
