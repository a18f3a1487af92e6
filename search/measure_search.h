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

// A value as typed: one or more ASCII digits, from 1 to largestValue(measure). Fails with the
// range, worded to follow "takes": "a number from 1 to 1000000000000".
[[nodiscard]] Expected<std::uint64_t> readMeasureValue(Measure measure, std::string_view text);

} // namespace velmora
