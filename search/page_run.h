#pragma once

#include "search/generator_pair.h"

#include <array>
#include <span>

namespace velmora {

// Rows on one page of the results table, and so pairs accepted by one GO.
inline constexpr int RowCount = 34;

enum class PageEnd {
    PageFull,     // RowCount rows were accepted; the next page starts at next
    LimitReached, // x passed MaxX; next is LastPair
};

// One page of the search: the triples it accepted, in search order, and where the next page
// starts.
struct Page {
    std::array<TripleRow, RowCount> rowStore{};
    int rowCount = 0; // 1..RowCount
    GeneratorPair next;
    PageEnd end = PageEnd::PageFull;

    [[nodiscard]] std::span<const TripleRow> rows() const {
        return {rowStore.data(), static_cast<std::size_t>(rowCount)};
    }
};

// The triple of a pair and the angle opposite a. Expects 1 <= y < x <= MaxX.
[[nodiscard]] TripleRow tripleOf(GeneratorPair pair);
// The same, with the angle opposite a already worked out (as anglesOppositeA gives it).
[[nodiscard]] TripleRow tripleOf(GeneratorPair pair, double angle);

// Tests pairs in search order from `from` and accepts each primitive one, until RowCount rows
// are accepted or x passes MaxX. Expects 2 <= from.x <= MaxX and 1 <= from.y < from.x.
[[nodiscard]] Page runPage(GeneratorPair from);

// Where the page before the one that starts at `pageStart` starts: at the RowCount-th primitive
// pair before it, walking the search order backwards, so that runPage from there gives the
// RowCount triples just before pageStart's first one. Nearer the start than that, DefaultPair;
// at or before DefaultPair, DefaultPair. Expects pageStart.x <= MaxX.
[[nodiscard]] GeneratorPair previousPageStart(GeneratorPair pageStart);

} // namespace velmora
