#include "table/row_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// Writes the angle's text of a row at out; returns the end.
char* writeAngle(char* out, const TripleRow& values) {
    const double thousandths = values.angle * static_cast<double>(DegreesPerRadian) * 1000.0;
    const double whole = std::floor(thousandths);
    const double fraction = thousandths - whole;
    if (!(thousandths >= 0.0 && thousandths < 1e9) || std::abs(fraction - 0.5) < TieMargin) {
        // An angle of legs a, b > 0 lies below 90 degrees: its text has at most six characters.
        const std::string text = formatAngle(extendedPrecisionAngle(values.a, values.b));
        return std::copy(text.begin(), text.end(), out);
    }
    const auto rounded = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
    out = std::to_chars(out, out + 10, rounded / 1000).ptr;
    const std::uint32_t rest = rounded % 1000;
    if (rest != 0) {
        *out++ = '.';
        out[0] = static_cast<char>('0' + rest / 100);
        out[1] = static_cast<char>('0' + rest / 10 % 10);
        out[2] = static_cast<char>('0' + rest % 10);
        // Trailing zeros are dropped; out has room for all three digits.
        out += rest % 10 != 0 ? 3 : rest % 100 != 0 ? 2 : 1;
    }
    return out;
}

char* writeNumber(char* out, std::uint32_t value) {
    return std::to_chars(out, out + 10, value).ptr;
}

} // namespace

std::string formatAngle(double radians) {
    const long double degrees = static_cast<long double>(radians) * DegreesPerRadian;
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees,
                                            std::chars_format::fixed, 3);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer.data(), end);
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
