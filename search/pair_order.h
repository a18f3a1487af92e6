#pragma once

#include "search/generator_pair.h"

#include <cstdint>

namespace velmora {

// The search order: y rises to x - 1, then x rises by one and y starts again at 1.
[[nodiscard]] constexpr GeneratorPair nextPair(GeneratorPair pair) {
    return pair.y + 1 < pair.x ? GeneratorPair{pair.x, pair.y + 1} : GeneratorPair{pair.x + 1, 1};
}

} // namespace velmora
