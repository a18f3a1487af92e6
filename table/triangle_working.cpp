/*
 * Spells out how a generator pair becomes its triple, and traces a triple that is not primitive
 * back to the primitive one it is a multiple of. triangleWorking takes the numbers from tripleOf,
 * judges the pair by its difference and gcd, and writes one line for each step; for a pair the
 * table skips it also calls primitiveMultipleOf, which divides out the common factor and recovers
 * the smaller pair through generatorOf. The sums are done in unsigned 64-bit numbers, so a pair
 * must have x above y.
 */
#include "table/triangle_working.h"

#include "search/page_run.h"
#include "table/row_text.h"

#include <cmath>
#include <numeric>

namespace velmora {

namespace {

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

std::string squared(std::uint64_t value) {
    return number(value) + "\u00b2";
}

std::string pairText(GeneratorPair pair) {
    return "(" + number(pair.x) + ", " + number(pair.y) + ")";
}

std::string tripleText(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    return "(" + number(a) + ", " + number(b) + ", " + number(c) + ")";
}

// The pair whose triple is the primitive triple with odd leg `odd` and hypotenuse `c`: x² - y²
// is the odd leg and x² + y² the hypotenuse.
GeneratorPair generatorOf(std::uint64_t odd, std::uint64_t c) {
    // The square root of a large number comes back rounded from double, so it is only a first
    // guess: the loops move it down, then up, to the largest whole number whose square does not
    // exceed the argument.
    const auto root = [](std::uint64_t square) {
        auto value = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(square)));
        while (value * value > square) {
            --value;
        }
        while ((value + 1) * (value + 1) <= square) {
            ++value;
        }
        return value;
    };
    // Both numbers are odd, so the halves are exact: for odd leg 5 and hypotenuse 13 they are 9
    // and 4, which gives the pair (3, 2).
    return {static_cast<std::uint32_t>(root((c + odd) / 2)),
            static_cast<std::uint32_t>(root((c - odd) / 2))};
}

} // namespace

PrimitiveMultiple primitiveMultipleOf(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const std::uint64_t a = x * x - y * y;
    const std::uint64_t b = 2 * x * y;
    const std::uint64_t c = x * x + y * y;
    PrimitiveMultiple multiple;
    multiple.factor = std::gcd(std::gcd(a, b), c);
    // After the division exactly one leg is odd. For (3, 1) the triple is 8, 6, 10 and the factor
    // 2; 8 / 2 is even, so b is the odd leg and the primitive triple 3, 4, 5 has its legs swapped.
    const std::uint64_t oddLeg = (a / multiple.factor) % 2 == 1 ? a : b;
    // Comparing values is enough to tell the legs apart, as no right triangle with whole sides has
    // two equal legs.
    multiple.legsSwapped = oddLeg != a;
    const GeneratorPair primitivePair = generatorOf(oddLeg / multiple.factor, c / multiple.factor);
    multiple.primitive = {
        primitivePair.x,
        primitivePair.y,
        static_cast<std::uint32_t>(oddLeg / multiple.factor),
        static_cast<std::uint32_t>((multiple.legsSwapped ? a : b) / multiple.factor),
        static_cast<std::uint32_t>(c / multiple.factor),
        0.0};
    return multiple;
}

std::vector<std::string> triangleWorking(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const TripleRow row = tripleOf(pair);
    const std::uint64_t a = row.a;
    const std::uint64_t b = row.b;
    const std::uint64_t c = row.c;
    const std::uint64_t divisor = std::gcd(x, y);
    const bool evenDifference = (x - y) % 2 == 0;

    std::vector<std::string> lines;
    std::string why = "(x, y) = " + pairText(pair) + ": x > y";
    // The even difference is tested first, so (6, 2) is explained by its difference 4 and not by
    // its gcd 2. The next branch therefore sees only odd divisors, as with (9, 6): 3² = 9 divides
    // 45, 108 and 117.
    if (evenDifference) {
        why += ", but x \u2212 y = " + number(x - y) +
               " is even, so a, b and c are all even: " + "the table skips it";
    } else if (divisor > 1) {
        why += " and x \u2212 y = " + number(x - y) + " is odd, but gcd(" + number(x) + ", " +
               number(y) + ") = " + number(divisor) + ", so " + squared(divisor) + " = " +
               number(divisor * divisor) + " divides a, b and c: the table skips it";
    } else {
        why += ", x \u2212 y = " + number(x - y) + " is odd and gcd(" + number(x) + ", " +
               number(y) + ") = 1, so the triple is primitive";
    }
    lines.push_back(why);
    lines.push_back("a = x\u00b2 \u2212 y\u00b2 = " + squared(x) + " \u2212 " + squared(y) + " = " +
                    number(x * x) + " \u2212 " + number(y * y) + " = " + number(a));
    lines.push_back("b = 2xy = 2 \u00d7 " + number(x) + " \u00d7 " + number(y) + " = " + number(b));
    lines.push_back("c = x\u00b2 + y\u00b2 = " + squared(x) + " + " + squared(y) + " = " +
                    number(x * x) + " + " + number(y * y) + " = " + number(c));
    // The sum of squares fits in 64 bits as long as c is below 2^32.
    lines.push_back("a\u00b2 + b\u00b2 = " + squared(a) + " + " + squared(b) + " = " +
                    number(a * a) + " + " + number(b * b) + " = " + number(a * a + b * b) + " = " +
                    squared(c) + " = c\u00b2");
    lines.push_back("angle = atan(a / b) = atan(" + number(a) + " / " + number(b) +
                    ") = " + angleText(row) + "\u00b0");
    if (evenDifference || divisor > 1) {
        const PrimitiveMultiple multiple = primitiveMultipleOf(pair);
        const TripleRow& primitive = multiple.primitive;
        // The legs are put back in the order of this triple, so that the product gives a, b and c
        // again: (3, 1) reads 2 × (4, 3, 5), followed by the primitive triple (3, 4, 5) of (2, 1).
        std::string of = "(a, b, c) = " + number(multiple.factor) + " \u00d7 " +
                         (multiple.legsSwapped ? tripleText(primitive.b, primitive.a, primitive.c)
                                               : tripleText(primitive.a, primitive.b, primitive.c));
        of += ", the primitive triple " + tripleText(primitive.a, primitive.b, primitive.c) +
              " of " + pairText({primitive.x, primitive.y});
        if (multiple.legsSwapped) {
            of += " with its legs the other way round";
        }
        lines.push_back(of);
    }
    return lines;
}

} // namespace velmora
