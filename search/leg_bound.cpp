#include "search/leg_bound.h"

#include "search/primitive_pair.h"
#include "search/square_root.h"

#include <algorithm>

namespace velmora {

std::vector<TriplePoint> triplesWithLegsUpTo(std::uint32_t bound) {
    std::vector<TriplePoint> points;
    const std::uint64_t limit = bound;
    // The smallest b of an x is 2x (y = 1).
    for (std::uint64_t x = 2; 2 * x <= limit; ++x) {
        // a <= bound: y² >= x² - bound; b <= bound: y <= bound / 2x.
        const std::uint64_t smallestSquare = x * x > limit ? x * x - limit : 0;
        std::uint64_t firstY = squareRoot(smallestSquare);
        firstY += firstY * firstY < smallestSquare ? 1 : 0;
        const std::uint64_t lastY = std::min(x - 1, limit / (2 * x));
        // Past x² = bound the first y only rises and the last only falls: once none is left,
        // no larger x has one.
        if (x * x > limit && firstY > lastY) {
            break;
        }
        // y of the other parity than x, so that x - y is odd.
        for (std::uint64_t y = std::max<std::uint64_t>(firstY, 1); y <= lastY; ++y) {
            if ((x - y) % 2 == 1 &&
                isPrimitivePair(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y))) {
                const GeneratorPair pair{static_cast<std::uint32_t>(x),
                                         static_cast<std::uint32_t>(y)};
                const TriangleSides sides = sidesOf(pair);
                points.push_back({static_cast<std::uint32_t>(sides.a),
                                  static_cast<std::uint32_t>(sides.b), pair});
            }
        }
    }
    return points;
}

} // namespace velmora
