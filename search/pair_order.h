#pragma once

#include "search/generator_pair.h"

#include <cstdint>

namespace velmora {

// The search order: y rises to x - 1, then x rises by one and y starts again at 1.
[[nodiscard]] constexpr GeneratorPair nextPair(GeneratorPair pair) {
    return pair.y + 1 < pair.x ? GeneratorPair{pair.x, pair.y + 1} : GeneratorPair{pair.x + 1, 1};
}

// The pair before `pair` in the search order. Expects pair to come after DefaultPair.
[[nodiscard]] constexpr GeneratorPair previousPair(GeneratorPair pair) {
    return pair.y > 1 ? GeneratorPair{pair.x, pair.y - 1} : GeneratorPair{pair.x - 1, pair.x - 2};
}

} // namespace velmora
