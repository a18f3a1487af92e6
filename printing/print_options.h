#pragma once

#include "search/expected.h"
#include "search/measure_search.h"
#include "search/pair_entry.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// How printed rows are written: tab-separated lines (the default, for other programs), or CSV
// by RFC 4180 (a heading line, commas, lines ended by CR LF), for spreadsheets.
enum class RowFormat { Tsv, Csv };

// What --print is asked for.
struct PrintRequest {
    static constexpr long long AllPages = -1;

    PairEntry start{DefaultPair, false}; // where the pages start, read as GO reads the boxes
    long long pages = 1;                 // 1 or more, or AllPages: up to the limit
    RowFormat format = RowFormat::Tsv;
};

// What --side, --hypotenuse, --leg, --perimeter, --area or --inradius is asked for.
struct MeasureRequest {
    Measure measure = Measure::AnySide;
    std::uint64_t value = 1;
    bool multiples = false; // --multiples
    RowFormat format = RowFormat::Tsv;
};

// --from X,Y: the texts on either side of the first comma (blanks next to it left out) go through
// readPair, as the boxes' texts do, so that a pair out of range is corrected and text that is not a
// number gets the error box's message.
[[nodiscard]] Expected<PairEntry> readStartPair(std::string_view value);

// --format csv|tsv.
[[nodiscard]] Expected<RowFormat> readRowFormat(std::string_view value);

// --pages N|all: N is one or more ASCII digits, at least 1.
[[nodiscard]] Expected<long long> readPageCount(std::string_view value);

} // namespace velmora
