#pragma once

#include "presentation/worksheet.h"
#include "search/expected.h"
#include "search/pair_entry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A worksheet made from the command line, for a teacher's script: the page, the sheet's choices,
// a class set of versions, and the file, as Save page makes them.
namespace velmora {

// What --worksheet is asked for.
struct WorksheetRequest {
    PairEntry start{DefaultPair, false}; // --worksheet X,Y, read as GO reads the boxes
    WorksheetOptions options;            // --blank or --random, --shuffle, --rows, --sheet-version
    std::size_t versions = 1;            // --versions: a class set
    SetOrder order = SetOrder::EachWithItsAnswers; // --order
    std::string output;                            // --output, ending in .pdf, .csv, .html or .brf
    std::string site; // --site: the page the QR codes lead to, or empty
};

// --worksheet X,Y: as --from.
[[nodiscard]] Expected<PairEntry> readWorksheetPair(std::string_view value);

// --blank or --random COLUMNS: names among x, y, a, b, c and angle apart by commas ("a,c"), in
// any order and case; "all" for every column. option is the option's name, for the message.
[[nodiscard]] Expected<BlankColumns> readColumns(std::string_view option, std::string_view value);

// --rows N: 1 to a page's rows.
[[nodiscard]] Expected<std::size_t> readSheetRows(std::string_view value);

// --sheet-version V: FirstVersion to LastVersion.
[[nodiscard]] Expected<std::uint32_t> readSheetVersion(std::string_view value);

// --versions N: 1 to LargestClassSet.
[[nodiscard]] Expected<std::size_t> readVersionCount(std::string_view value);

// --order each|sheets.
[[nodiscard]] Expected<SetOrder> readSetOrder(std::string_view value);

// --output FILE: a name ending in .pdf, .csv, .html, .htm or .brf (in any case).
[[nodiscard]] Expected<std::string> readWorksheetFile(std::string_view value);

} // namespace velmora
