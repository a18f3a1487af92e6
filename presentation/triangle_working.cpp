#include "presentation/triangle_working.h"

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "search/primitive_multiple.h"
#include "text/translatable.h"

#include <numeric>

namespace velmora {

namespace {

// The parts one after another. Built by appending: GCC 12 warns falsely (-Wrestrict) about
// a literal + a string.
template <typename... Parts> std::string joined(const Parts&... parts) {
    // Appending an integer to a string adds one character with that code, not its digits, so
    // callers pass numbers through number() first.
    std::string text;
    ((text += parts), ...);
    return text;
}

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

// Writes the square without working it out: 21 becomes "21²". The value of a square comes from
// number(x * x).
std::string squared(std::uint64_t value) {
    return joined(number(value), "\u00b2");
}

std::string pairText(GeneratorPair pair) {
    return joined("(", number(pair.x), ", ", number(pair.y), ")");
}

std::string tripleText(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return joined("(", number(a), ", ", number(b), ", ", number(c), ")");
}

// Why the pair gives a row of the table, or why the table skips it.
Phrase pairVerdict(GeneratorPair pair) {
    // Unsigned, so x - y relies on y < x; a smaller x would wrap round to a huge number.
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const std::uint64_t divisor = std::gcd(x, y);
    // An even difference means x and y are both odd or both even, which makes x² ± y² even, as 2xy
    // is anyway. This test comes first, so (6, 2) gets this reason although its gcd is 2 as well.
    if ((x - y) % 2 == 0) {
        return {WorkingContext,
                translatable("Working", "(x, y) = %1: x > y, but x \u2212 y = %2 is even, "
                                        "so a, b and c are all even: the table skips it"),
                {pairText(pair), number(x - y)}};
    }
    // The divisor is odd here, since two even numbers have an even difference. For (9, 6) it is 3,
    // and 9 divides 81 - 36 = 45, 2 * 9 * 6 = 108 and 81 + 36 = 117.
    if (divisor > 1) {
        return {
            WorkingContext,
            translatable("Working",
                         "(x, y) = %1: x > y and x \u2212 y = %2 is odd, but gcd(%3, %4) = %5, so "
                         "%6 = %7 divides a, b and c: the table skips it"),
            {pairText(pair), number(x - y), number(x), number(y), number(divisor), squared(divisor),
             number(divisor * divisor)}};
    }
    return {WorkingContext,
            translatable("Working", "(x, y) = %1: x > y, x \u2212 y = %2 is odd and "
                                    "gcd(%3, %4) = 1, so the triple is primitive"),
            {pairText(pair), number(x - y), number(x), number(y)}};
}

// For a pair the table skips: which primitive triple its triple is a multiple of.
Phrase multipleLine(GeneratorPair pair) {
    const PrimitiveMultiple multiple = primitiveMultipleOf(pair);
    const TripleRow& primitive = multiple.primitive;
    // The legs are put in the order in which factor times this triple gives the pair's own a, b
    // and c. The pair (3, 1) gives (8, 6, 10) = 2 × (4, 3, 5), while the primitive triple of (2,
    // 1) is (3, 4, 5), with its legs the other way round.
    const std::string asMultiple = multiple.legsSwapped
                                       ? tripleText(primitive.b, primitive.a, primitive.c)
                                       : tripleText(primitive.a, primitive.b, primitive.c);
    const std::string_view pattern =
        multiple.legsSwapped
            ? translatable("Working", "(a, b, c) = %1 \u00d7 %2, the primitive triple %3 of "
                                      "%4 with its legs the other way round")
            : translatable("Working", "(a, b, c) = %1 \u00d7 %2, the primitive triple %3 of %4");
    return {WorkingContext,
            pattern,
            {number(multiple.factor), asMultiple, tripleText(primitive.a, primitive.b, primitive.c),
             pairText({primitive.x, primitive.y})}};
}

} // namespace

std::vector<Phrase> triangleWorking(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const TripleRow row = tripleOf(pair);
    const std::uint64_t a = row.a;
    const std::uint64_t b = row.b;
    const std::uint64_t c = row.c;
    // The table skips a pair whose triple is not primitive.
    const bool skipped = (x - y) % 2 == 0 || std::gcd(x, y) > 1;
    const std::string minus = " \u2212 ";
    const std::string times = " \u00d7 ";

    std::vector<Phrase> lines;
    lines.push_back(pairVerdict(pair));
    lines.push_back(
        formulaLine(joined("a = x\u00b2", minus, "y\u00b2 = ", squared(x), minus, squared(y), " = ",
                           number(x * x), minus, number(y * y), " = ", number(a))));
    lines.push_back(
        formulaLine(joined("b = 2xy = 2", times, number(x), times, number(y), " = ", number(b))));
    lines.push_back(
        formulaLine(joined("c = x\u00b2 + y\u00b2 = ", squared(x), " + ", squared(y), " = ",
                           number(x * x), " + ", number(y * y), " = ", number(c))));
    lines.push_back(formulaLine(joined("a\u00b2 + b\u00b2 = ", squared(a), " + ", squared(b), " = ",
                                       number(a * a), " + ", number(b * b), " = ",
                                       number(a * a + b * b), " = ", squared(c), " = c\u00b2")));
    lines.push_back({WorkingContext,
                     translatable("Working", "angle = arctan(a / b) = arctan(%1 / %2) = %3\u00b0"),
                     {number(a), number(b), angleText(row)}});
    if (skipped) {
        lines.push_back(multipleLine(pair));
    }
    return lines;
}

} // namespace velmora
