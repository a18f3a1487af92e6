#pragma once

#include "search/expected.h"
#include "search/generator_pair.h"
#include "text/translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What a triple (a, b, c) = (x² - y², 2xy, x² + y²) is found by.
enum class Measure {
    AnySide,    // a, b or c
    Hypotenuse, // c = x² + y²
    Leg,        // a = (x - y)(x + y) or b = 2xy
    Perimeter,  // a + b + c = 2x(x + y)
    Area,       // ab / 2 = xy(x - y)(x + y)
    Inradius,   // (a + b - c) / 2 = y(x - y)
};

inline constexpr std::array<Measure, 6> AllMeasures{Measure::AnySide, Measure::Hypotenuse,
                                                    Measure::Leg,     Measure::Perimeter,
                                                    Measure::Area,    Measure::Inradius};

// The measure's name as the command line's options say it: "side", "hypotenuse", ...
[[nodiscard]] std::string_view measureName(Measure measure);
// The name with its article, as the object of a verb: "has a side", "Type an area".
[[nodiscard]] std::string_view measureWithArticle(Measure measure);
// The name with its article after "with": "with a side", "with an area". The same in English,
// but not in a language whose nouns change with their case.
[[nodiscard]] std::string_view measureAfterWith(Measure measure);

// The largest value a measure is looked up for: 10^12, and 10^18 for an area (which grows as x⁴).
[[nodiscard]] std::uint64_t largestValue(Measure measure);

// One triple found: k times the primitive triple of the pair, and why it has the measure.
struct MeasureMatch {
    std::uint64_t factor = 1; // k; 1 for the primitive triple itself
    TripleRow primitive;      // the primitive triple, as the table shows it
    // One line of working: "perimeter 2x(x + y) = 30: x(x + y) = 15, so x = 3 and y = 2:
    // (5, 12, 13)"; for a multiple, "90 = 3 × 30, perimeter 2x(x + y) = 30: ...".
    Phrase working;
};

struct MeasureMatches {
    // The triples whose primitive triple has x up to MaxX: the primitive ones first (k = 1),
    // then by k, each k's in search order.
    std::vector<MeasureMatch> matches;
    long long notListed = 0;   // those in range past the most asked to be listed: counted only
    long long beyondRange = 0; // those whose primitive triple has x above MaxX: not listed
};

// Every triple found is listed.
inline constexpr std::size_t ListEvery = static_cast<std::size_t>(-1);

// The primitive triples with the measure equal to value, and with multiples, every k·(a, b, c)
// whose measure is value too (k·value for a side, perimeter and inradius; k²·value for an area).
// Found from the divisors of value, not by a scan: a few milliseconds at the largest values. The
// first `listed` are listed with their working; the rest in range are only counted, which is
// what keeps a number with tens of thousands of multiples quick.
// Expects 1 <= value <= largestValue(measure).
[[nodiscard]] MeasureMatches triplesWithMeasure(Measure measure, std::uint64_t value,
                                                bool withMultiples, std::size_t listed = ListEvery);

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

// A value as typed: one or more ASCII digits, from 1 to largestValue(measure). Fails with the
// range, worded to follow "takes": "a number from 1 to 1000000000000".
[[nodiscard]] Expected<std::uint64_t> readMeasureValue(Measure measure, std::string_view text);

} // namespace velmora
