#pragma once

#include "search/generator_pair.h"

#include <cstdint>

namespace velmora {

// A triple a, b, c as k times a primitive triple, and the pair that gives that primitive triple
// in the table (its a = x² - y² is the odd leg, so its legs may come in the other order).
struct PrimitiveMultiple {
    std::uint64_t factor = 1; // k: 1 for a primitive triple
    TripleRow primitive;      // the primitive triple's row, as the table shows it
    bool legsSwapped = false; // the primitive triple's a is this triple's b / k
};

// The primitive triple that the triple of any pair with 1 <= y < x is a multiple of.
[[nodiscard]] PrimitiveMultiple primitiveMultipleOf(GeneratorPair pair);

} // namespace velmora
