#include "presentation/pair_views.h"

#include <numeric>

namespace velmora {

namespace {

std::string text(std::uint64_t number) {
    return std::to_string(number);
}

const std::string Squared = "\u00b2";
const std::string Minus = "\u2212";

} // namespace

std::string fractionText(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t common = std::gcd(numerator, denominator);
    numerator /= common;
    denominator /= common;
    return denominator == 1 ? text(numerator) : text(numerator) + "/" + text(denominator);
}

std::vector<std::string> gaussianSquareWorking(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const std::uint64_t a = x * x - y * y;
    const std::uint64_t b = 2 * x * y;
    const std::uint64_t c = x * x + y * y;
    const std::string z = text(x) + " + " + text(y) + "i";
    return {
        "(x + yi)" + Squared + " = (x" + Squared + " " + Minus + " y" + Squared + ") + 2xy i",
        "(" + z + ")" + Squared + " = (" + text(x * x) + " " + Minus + " " + text(y * y) + ") + " +
            text(b) + "i = " + text(a) + " + " + text(b) + "i",
        "|" + z + "|" + Squared + " = " + text(x) + Squared + " + " + text(y) + Squared + " = " +
            text(c),
        "so a = " + text(a) + ", b = " + text(b) + " and c = |" + z + "|" + Squared + " = " +
            text(c),
        "squaring doubles the angle of " + z + " and squares its length \u221a" + text(c) + " to " +
            text(c),
    };
}

std::vector<std::string> unitCircleWorking(GeneratorPair pair) {
    const std::uint64_t x = pair.x;
    const std::uint64_t y = pair.y;
    const std::uint64_t a = x * x - y * y;
    const std::uint64_t b = 2 * x * y;
    const std::uint64_t c = x * x + y * y;
    const std::string pointX = fractionText(a, c);
    const std::string pointY = fractionText(b, c);
    return {
        "(a/c, b/c) = (" + pointX + ", " + pointY + ") lies on X" + Squared + " + Y" + Squared +
            " = 1:",
        "(" + text(a) + Squared + " + " + text(b) + Squared + ") / " + text(c) + Squared + " = " +
            text(a * a + b * b) + " / " + text(c * c) + " = 1",
        "the line from (" + Minus +
            "1, 0) through it has the slope (b/c) / (a/c + 1) = b / (a + c)",
        "= " + text(b) + " / " + text(a + c) + " = " + fractionText(b, a + c) + " = y/x",
        "every slope y/x between 0 and 1 gives a rational point, and so a triple",
    };
}

} // namespace velmora
