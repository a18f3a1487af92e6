#pragma once

#include "search/generator_pair.h"
#include "text/translatable.h"

#include <string>
#include <vector>

namespace velmora {

// The working for the triple of a pair with 1 <= y < x <= MaxX, one line at a time, each
// computed from the pair: why the pair is used (or why the table skips it), a, b and c from x and
// y, the check a² + b² = c², the angle as the table shows it, and for a skipped pair what the
// triple is a multiple of. UTF-8, as phrases for a window to show (and copy) in its language.
[[nodiscard]] std::vector<Phrase> triangleWorking(GeneratorPair pair);

} // namespace velmora
