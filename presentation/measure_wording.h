#pragma once

#include "search/measure_search.h"
#include "text/translatable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What a search by a measure is told as: the measure's name in a sentence, why none is found, and
// how many are.
namespace velmora {

// The name with its article, as the object of a verb: "has a side", "Type an area".
[[nodiscard]] std::string_view measureWithArticle(Measure measure);
// The name with its article after "with": "with a side", "with an area". The same in English,
// but not in a language whose nouns change with their case.
[[nodiscard]] std::string_view measureAfterWith(Measure measure);

// Why no primitive triple has the measure equal to value, when a rule says so at once ("a
// perimeter 2x(x + y) is even").
[[nodiscard]] std::optional<Phrase> whyNoPrimitiveTriple(Measure measure, std::uint64_t value);

// How many triples in the program's range have the measure equal to value: "3 triples with a
// side of 65", or "no primitive triple has a side of 7"; with none in the range but some beyond
// it, "no primitive triple with x up to 9999 has a side of 1000000". With multiples: "5 triples
// with a side of 60, multiples of primitive ones included", "no triple has a side of 2", "no
// multiple of a primitive triple with x up to 9999 has ...".
[[nodiscard]] Phrase countPhrase(std::size_t count, Measure measure, std::uint64_t value,
                                 bool withMultiples, bool moreBeyondRange);
// That `count` (at least 1) further triples with the measure equal to value have x above the
// program's range, or, with multiples, are multiples of triples with x above it.
[[nodiscard]] Phrase beyondRangePhrase(long long count, Measure measure, std::uint64_t value,
                                       bool withMultiples);

// What a search by a measure found, in one or two lines: how many triples are in range (listed
// or counted), when there
// is none with the rule that says why, if one does ("no primitive triple has a perimeter of 31:
// a perimeter 2x(x + y) is even"), then how many lie beyond the range, if any.
[[nodiscard]] std::vector<Phrase> summaryLines(Measure measure, std::uint64_t value,
                                               bool withMultiples, const MeasureMatches& found);

// A measure's largest value as a pupil reads it: a power of ten with its exponent raised
// ("10¹²", "10¹⁸"), any other number as its digits.
[[nodiscard]] std::string largestValueText(Measure measure);

} // namespace velmora
