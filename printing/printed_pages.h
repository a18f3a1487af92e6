#pragma once

#include "printing/print_options.h"
#include "text/translatable.h"

namespace velmora {

// Prints the pages that GO presses in the window would show, from request.start on, to standard
// output: one line a triple, its six cell texts (those of the table) separated by tabs. Notes go
// to standard error: the corrected start pair, and at the end the message line with the pair a
// further --from would continue at (none at the limit, where there is nothing further). Returns
// the exit status: 0, or 1 when the pages could not be written; a reader that goes away ends the
// printing quietly.
// The notes are said by say.
[[nodiscard]] int printPages(const PrintRequest& request, const SayPhrase& say = englishText);

// Prints the triples of the program's range with the measure asked for, as lines like the
// pages' (for a multiple, its sides), in the order of the search's answer; with multiples each line
// ends with k. Standard error gets how many there are, why there is none when a rule says so, and
// how many more lie beyond the range. Returns the exit status as printPages does.
[[nodiscard]] int printTriplesWithMeasure(const MeasureRequest& request,
                                          const SayPhrase& say = englishText);

} // namespace velmora
