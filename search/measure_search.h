#pragma once

#include "search/expected.h"
#include "search/generator_pair.h"

#include <array>
#include <cstdint>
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

// The measure's name as the command line and the working say it: "side", "hypotenuse", ...
[[nodiscard]] std::string_view measureName(Measure measure);
// The name with its article, to follow "with": "a side", "an area".
[[nodiscard]] std::string_view measureWithArticle(Measure measure);

// The largest value a measure is looked up for: 10^12, and 10^18 for an area (which grows as x⁴).
[[nodiscard]] std::uint64_t largestValue(Measure measure);

// One triple found: k times the primitive triple of the pair, and why it has the measure.
struct MeasureMatch {
    std::uint64_t factor = 1; // k; 1 for the primitive triple itself
    TripleRow primitive;      // the primitive triple, as the table shows it
    // One line of working: "perimeter 2x(x + y) = 30: x(x + y) = 15, so x = 3 and y = 2:
    // (5, 12, 13)"; for a multiple, "90 = 3 × 30, perimeter 2x(x + y) = 30: ...".
    std::string working;
};

struct MeasureMatches {
    // The triples whose primitive triple has x up to MaxX: the primitive ones first (k = 1),
    // then by k, each k's in search order.
    std::vector<MeasureMatch> matches;
    long long beyondRange = 0; // those whose primitive triple has x above MaxX: not listed
};

// The primitive triples with the measure equal to value, and with multiples, every k·(a, b, c)
// whose measure is value too (k·value for a side, perimeter and inradius; k²·value for an area).
// Found from the divisors of value, not by a scan: a few milliseconds at the largest values.
// Expects 1 <= value <= largestValue(measure).
[[nodiscard]] MeasureMatches triplesWithMeasure(Measure measure, std::uint64_t value,
                                                bool withMultiples);

// Why no primitive triple has the measure equal to value, when a rule says so at once ("a
// perimeter 2x(x + y) is even"); empty otherwise.
[[nodiscard]] std::string whyNoPrimitiveTriple(Measure measure, std::uint64_t value);

// What a search by a measure found, in one or two lines: how many triples are listed ("2 triples
// with a perimeter of 60"; when there is none, with the rule that says why, if one does: "no
// primitive triple has a perimeter of 31: a perimeter 2x(x + y) is even"), then how many lie
// beyond the range, if any.
[[nodiscard]] std::vector<std::string>
summaryLines(Measure measure, std::uint64_t value, bool withMultiples, const MeasureMatches& found);

// A value as typed: one or more ASCII digits, from 1 to largestValue(measure). Fails with the
// range, worded to follow "takes": "a number from 1 to 1000000000000".
[[nodiscard]] Expected<std::uint64_t> readMeasureValue(Measure measure, std::string_view text);

} // namespace velmora
