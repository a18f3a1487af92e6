#pragma once

#include "search/expected.h"
#include "search/generator_pair.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// The largest side of a triple in the program's range: c of the last pair, 9999² + 9998².
inline constexpr std::uint32_t LargestSide = MaxX * MaxX + (MaxX - 1) * (MaxX - 1);

// The whole square root of a value below 2^52: the largest r with r² <= value.
[[nodiscard]] std::uint64_t squareRoot(std::uint64_t value);

// The primitive triples that have a side (a, b or c) equal to a number.
struct SideMatches {
    std::vector<TripleRow> rows; // those in the program's range, in search order
    long long beyondRange = 0;   // those whose x is above MaxX: not listed
};

// Works from the divisors of side rather than scanning the pairs: a = (x - y)(x + y) is odd,
// b = 2xy is a multiple of 4, and c = x² + y² has x no larger than its square root. Expects
// 1 <= side <= LargestSide; takes well under a millisecond.
[[nodiscard]] SideMatches triplesWithSide(std::uint32_t side);

// A triple with a side of a number that is k times a primitive triple of the program's range.
struct MultipleMatch {
    std::uint32_t factor = 1; // k; 1 for the primitive triple itself
    TripleRow primitive;      // the primitive triple, as the table shows it
};

// Every triple k·(a, b, c) with a side (k·a, k·b or k·c) equal to a number, (a, b, c) a primitive
// triple: the primitive ones first (k = 1), then by k, each k's in search order.
struct MultipleMatches {
    std::vector<MultipleMatch> matches; // those whose primitive triple has x up to MaxX
    long long beyondRange = 0;          // those whose primitive triple has x above MaxX
};

// For each divisor k of side, the primitive triples with a side of side / k. Expects
// 1 <= side <= LargestSide.
[[nodiscard]] MultipleMatches triplesWithSideAndMultiples(std::uint32_t side);

// A side as typed: one or more ASCII digits, from 1 to LargestSide. Fails with the range, worded
// to follow "takes": "a number from 1 to 199940005, the largest side of a triple with x up to
// 9999".
[[nodiscard]] Expected<std::uint32_t> readSide(std::string_view text);

} // namespace velmora
