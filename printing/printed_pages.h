#pragma once

#include "printing/print_options.h"

namespace velmora {

// Prints the pages that GO presses in the window would show, from request.start on, to standard
// output: one line a triple, its six cell texts (those of the table) separated by tabs. Notes go
// to standard error: the corrected start pair, and at the end the message line with the pair a
// further --from would continue at (none at the limit, where there is nothing further). Returns
// the exit status: 0, or 1 when the pages could not be written; a reader that goes away ends the
// printing quietly.
[[nodiscard]] int printPages(const PrintRequest& request);

// Prints the triples of the program's range with a side equal to `side`, as lines like the
// pages' in search order; standard error gets how many there are, and how many more lie beyond
// the range. Returns the exit status as printPages does.
[[nodiscard]] int printTriplesWithSide(std::uint32_t side);
// As printTriplesWithSide, with every multiple k × (a, b, c) of a primitive triple that has a
// side of `side` too: each line the primitive triple's x and y, the multiple's sides, the angle
// and k, tab-separated.
[[nodiscard]] int printTriplesWithSideAndMultiples(std::uint32_t side);

} // namespace velmora
