#include "presentation/pair_views.h"

#include "text/translatable.h"

#include <numeric>

namespace velmora {

namespace {

std::string text(std::uint64_t number) {
    return std::to_string(number);
}

const std::string Squared = "\u00b2";
const std::string Minus = "\u2212";

} // namespace

// Dividing by the greatest common divisor gives 8/32 as 1/4 and 0/17 as 0. The two numbers must
// not both be 0, or common would be 0 and the divisions undefined.
std::string fractionText(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    return denominator == 1 ? text(numerator) : text(numerator) + "/" + text(denominator);
}

// For the pair (4, 1) the lines give (16 − 1) + 8i = 15 + 8i, then |4 + 1i|² = 4² + 1² = 17; a 1
// before the i is written out.
std::vector<Phrase> gaussianSquareWorking(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const auto [a, b, c] = sidesOf(pair);
    const std::string z = text(x) + " + " + text(y) + "i";
    return {
        formulaLine("(x + yi)" + Squared + " = (x" + Squared + " " + Minus + " y" + Squared +
                    ") + 2xy i"),
        formulaLine("(" + z + ")" + Squared + " = (" + text(x * x) + " " + Minus + " " +
                    text(y * y) + ") + " + text(b) + "i = " + text(a) + " + " + text(b) + "i"),
        formulaLine("|" + z + "|" + Squared + " = " + text(x) + Squared + " + " + text(y) +
                    Squared + " = " + text(c)),
        {WorkingContext,
         translatable("Working", "so a = %1, b = %2 and c = |%3|\u00b2 = %4"),
         {text(a), text(b), z, text(c)}},
        {WorkingContext,
         translatable("Working",
                      "squaring doubles the angle of %1 and squares its length \u221a%2 to %3"),
         {z, text(c), text(c)}},
    };
}

std::vector<Phrase> unitCircleWorking(GeneratorPair pair) {
    const auto [a, b, c] = sidesOf(pair);
    return {
        {WorkingContext,
         translatable("Working", "(a/c, b/c) = (%1, %2) lies on u\u00b2 + v\u00b2 = 1:"),
         {fractionText(a, c), fractionText(b, c)}},
        formulaLine(std::string(1, '(')
                        .append(text(a))
                        .append(Squared)
                        .append(" + ")
                        .append(text(b))
                        .append(Squared)
                        .append(") / ")
                        .append(text(c))
                        .append(Squared)
                        .append(" = ")
                        .append(text(a * a + b * b))
                        .append(" / ")
                        .append(text(c * c))
                        .append(" = 1")),
        {WorkingContext,
         translatable("Working", "the line from (\u2212" // "1" after the escape's four digits
                                 "1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)"),
         {}},
        formulaLine("= " + text(b) + " / " + text(a + c) + " = " + fractionText(b, a + c) +
                    " = y/x"),
        {WorkingContext,
         translatable("Working",
                      "every rational slope y/x between 0 and 1 gives a rational point, and so a "
                      "triple"),
         {}},
    };
}

} // namespace velmora
