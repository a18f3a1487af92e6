#include "table/row_text.h"

#include <charconv>
#include <system_error>

namespace velmora {

std::string formatAngle(double radians) {
    // 180/pi, with the product formed in extended precision.
    constexpr long double DegreesPerRadian = 57.29577951308232L;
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

RowTexts formatRow(const TripleRow& values) {
    return {std::to_string(values.x), std::to_string(values.y), std::to_string(values.a),
            std::to_string(values.b), std::to_string(values.c), formatAngle(values.angle)};
}

} // namespace velmora
