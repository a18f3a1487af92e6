#include "presentation/triangle_working.h"

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "search/primitive_multiple.h"

#include <numeric>

namespace velmora {

namespace {

// The parts one after another. Built by appending: GCC 12 warns falsely (-Wrestrict) about
// a literal + a string.
template <typename... Parts> std::string joined(const Parts&... parts) {
    std::string text;
    ((text += parts), ...);
    return text;
}

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

std::string squared(std::uint64_t value) {
    return joined(number(value), "\u00b2");
}

std::string pairText(GeneratorPair pair) {
    return joined("(", number(pair.x), ", ", number(pair.y), ")");
}

std::string tripleText(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return joined("(", number(a), ", ", number(b), ", ", number(c), ")");
}

} // namespace

std::vector<std::string> triangleWorking(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const TripleRow row = tripleOf(pair);
    const std::uint64_t a = row.a;
    const std::uint64_t b = row.b;
    const std::uint64_t c = row.c;
    const std::uint64_t divisor = std::gcd(x, y);
    const bool evenDifference = (x - y) % 2 == 0;
    const std::string minus = " \u2212 ";
    const std::string times = " \u00d7 ";

    std::vector<std::string> lines;
    const std::string given = joined("(x, y) = ", pairText(pair), ": x > y");
    if (evenDifference) {
        lines.push_back(joined(given, ", but x", minus, "y = ", number(x - y),
                               " is even, so a, b and c are all even: the table skips it"));
    } else if (divisor > 1) {
        lines.push_back(joined(given, " and x", minus, "y = ", number(x - y), " is odd, but gcd(",
                               number(x), ", ", number(y), ") = ", number(divisor), ", so ",
                               squared(divisor), " = ", number(divisor * divisor),
                               " divides a, b and c: the table skips it"));
    } else {
        lines.push_back(joined(given, ", x", minus, "y = ", number(x - y), " is odd and gcd(",
                               number(x), ", ", number(y), ") = 1, so the triple is primitive"));
    }
    lines.push_back(joined("a = x\u00b2", minus, "y\u00b2 = ", squared(x), minus, squared(y), " = ",
                           number(x * x), minus, number(y * y), " = ", number(a)));
    lines.push_back(joined("b = 2xy = 2", times, number(x), times, number(y), " = ", number(b)));
    lines.push_back(joined("c = x\u00b2 + y\u00b2 = ", squared(x), " + ", squared(y), " = ",
                           number(x * x), " + ", number(y * y), " = ", number(c)));
    lines.push_back(joined("a\u00b2 + b\u00b2 = ", squared(a), " + ", squared(b), " = ",
                           number(a * a), " + ", number(b * b), " = ", number(a * a + b * b), " = ",
                           squared(c), " = c\u00b2"));
    lines.push_back(joined("angle = atan(a / b) = atan(", number(a), " / ", number(b),
                           ") = ", angleText(row), "\u00b0"));
    if (evenDifference || divisor > 1) {
        const PrimitiveMultiple multiple = primitiveMultipleOf(pair);
        const TripleRow& primitive = multiple.primitive;
        const std::string asMultiple = multiple.legsSwapped
                                           ? tripleText(primitive.b, primitive.a, primitive.c)
                                           : tripleText(primitive.a, primitive.b, primitive.c);
        lines.push_back(joined("(a, b, c) = ", number(multiple.factor), times, asMultiple,
                               ", the primitive triple ",
                               tripleText(primitive.a, primitive.b, primitive.c), " of ",
                               pairText({primitive.x, primitive.y}),
                               multiple.legsSwapped ? " with its legs the other way round" : ""));
    }
    return lines;
}

} // namespace velmora
