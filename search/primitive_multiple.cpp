#include "search/primitive_multiple.h"

#include "search/square_root.h"

#include <numeric>

namespace velmora {

namespace {

// The pair whose triple is the primitive triple with odd leg `odd` and hypotenuse `c`: x² - y²
// is the odd leg and x² + y² the hypotenuse.
GeneratorPair generatorOf(std::uint64_t odd, std::uint64_t c) {
    return {static_cast<std::uint32_t>(squareRoot((c + odd) / 2)),
            static_cast<std::uint32_t>(squareRoot((c - odd) / 2))};
}

} // namespace

PrimitiveMultiple primitiveMultipleOf(GeneratorPair pair) {
    const auto [a, b, c] = sidesOf(pair);
    PrimitiveMultiple multiple;
    multiple.factor = std::gcd(std::gcd(a, b), c);
    const std::uint64_t oddLeg = (a / multiple.factor) % 2 == 1 ? a : b;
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

} // namespace velmora
