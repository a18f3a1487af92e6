// A web page carries no liblouis (its tables alone would outweigh the page's program): no
// braille there.

#include "documents/worksheet_braille.h"

namespace velmora {

std::optional<std::string_view> brailleTablesFor(std::string_view /*language*/) {
    return std::nullopt;
}

bool brailleWritten() {
    return false;
}

std::optional<QByteArray> worksheetBraille(std::span<const Worksheet> /*sheets*/,
                                           std::string_view /*checkSite*/, bool /*answers*/) {
    return std::nullopt;
}

} // namespace velmora
