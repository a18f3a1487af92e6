#pragma once

#include "search/generator_pair.h"
#include "text/translatable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Two more ways to see the triple of a pair (x, y), 1 <= y < x <= MaxX, as the Triangle window
// shows them, each worked from the pair, one line at a time (UTF-8), as phrases for a window to
// show in its language.

// The Gaussian square: (x + yi)² = (x² − y²) + 2xy i = a + b i, and |x + yi|² = x² + y² = c, so
// squaring a Gaussian integer gives a triple.
[[nodiscard]] std::vector<Phrase> gaussianSquareWorking(GeneratorPair pair);

// The unit circle: (a/c, b/c) is a rational point of u² + v² = 1, and the line from (−1, 0)
// through it has the slope y/x, so every rational slope y/x gives a point and a triple.
[[nodiscard]] std::vector<Phrase> unitCircleWorking(GeneratorPair pair);

// A fraction in lowest terms, as text: "8/17", or "1" for 17/17.
[[nodiscard]] std::string fractionText(std::uint64_t numerator, std::uint64_t denominator);

} // namespace velmora
