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

// The four digits of every number below 10^4 ("0042"), and how many of them the number shows
// when it stands first (at least one): numbers are written a group of four digits at a time.
struct DigitGroup {
    std::array<char, 4> digits{};
    std::uint8_t leadingZeros = 0;
};
constexpr std::uint32_t GroupSize = 10'000;
constexpr std::array<DigitGroup, GroupSize> DigitGroups = [] {
    std::array<DigitGroup, GroupSize> groups{};
    for (std::size_t value = 0; value < GroupSize; ++value) {
        DigitGroup& group = groups[value];
        group.digits = {
            static_cast<char>('0' + value / 1000), static_cast<char>('0' + value / 100 % 10),
            static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
        group.leadingZeros = value >= 1000 ? 0 : value >= 100 ? 1 : value >= 10 ? 2 : 3;
    }
    return groups;
}();

// A number's first group, without its leading zeros. Writes four bytes whatever its length.
char* writeFirstGroup(char* out, std::uint32_t value) {
    const DigitGroup& group = DigitGroups[value];
    // Shifted down by its leading zeros in a register, so that one store of four bytes writes it.
    std::uint32_t digits = 0;
    std::memcpy(&digits, group.digits.data(), sizeof digits);
    static_assert(std::endian::native == std::endian::little,
                  "digits are placed for little-endian");
    digits >>= 8 * group.leadingZeros;
    std::memcpy(out, &digits, sizeof digits);
    return out + (4 - group.leadingZeros);
}

char* writeWholeGroup(char* out, std::uint32_t value) {
    std::memcpy(out, DigitGroups[value].digits.data(), 4);
    return out + 4;
}

// As std::to_chars, but several times quicker for the numbers of a row. A number below 10^4 is
// written as four bytes whatever its length, so out must have room for three bytes past its end.
char* writeNumber(char* out, std::uint32_t value) {
    if (value < GroupSize) {
        return writeFirstGroup(out, value);
    }
    const std::uint32_t high = value / GroupSize;
    const std::uint32_t low = value % GroupSize;
    if (high < GroupSize) {
        return writeWholeGroup(writeFirstGroup(out, high), low);
    }
    out = writeFirstGroup(out, high / GroupSize);
    return writeWholeGroup(writeWholeGroup(out, high % GroupSize), low);
}

// The angle's text from the arctangent in extended precision: the rare way, kept out of the
// common one so that the latter needs no stack frame.
[[gnu::noinline]] char* writeExtendedPrecisionAngle(char* out, const TripleRow& values) {
    const std::string text = formatAngle(extendedPrecisionAngle(values.a, values.b));
    return std::copy(text.begin(), text.end(), out);
}

// Writes the angle's text of a row at out; returns the end.
char* writeAngle(char* out, const TripleRow& values) {
    const double thousandths = values.angle * static_cast<double>(DegreesPerRadian) * 1000.0;
    // An angle of legs a, b > 0 lies below 90 degrees; anything else is left to the exact path.
    const bool inRange = thousandths >= 0.0 && thousandths <= 90000.0;
    const auto whole = inRange ? static_cast<std::uint32_t>(thousandths) : 0u;
    const double fraction = thousandths - whole;
    if (!inRange || std::abs(fraction - 0.5) < TieMargin) {
        return writeExtendedPrecisionAngle(out, values);
    }
    const std::uint32_t rounded = whole + (fraction > 0.5 ? 1u : 0u);
    const std::uint32_t degrees = rounded / 1000;
    out = writeFirstGroup(out, degrees);
    const FractionText& rest = FractionTexts[rounded % 1000];
    std::memcpy(out, rest.text.data(), rest.text.size());
    return out + rest.length;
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
    for (const std::uint32_t number : {values.x, values.y, values.a, values.b, values.c}) {
        out = writeNumber(out, number);
        *out++ = separator;
    }
    out = writeAngle(out, values);
    *out++ = separator;
    return out;
}

} // namespace velmora
