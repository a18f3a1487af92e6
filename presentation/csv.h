#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Lines for a spreadsheet by RFC 4180: the fields separated by commas and the line ended by CR LF;
// a field holding a comma, a quote or a line break is quoted, its quotes doubled. The one writer
// of CSV: Save page and the printed pages write their lines with it.
void appendCsvField(std::string& line, std::string_view field);

// One line of fields (strings or string views) ended by CR LF.
template <typename Fields> [[nodiscard]] std::string csvLine(const Fields& fields) {
    std::string line;
    bool first = true;
    for (const auto& field : fields) {
        if (!first) {
            line += ',';
        }
        first = false;
        appendCsvField(line, field);
    }
    line += "\r\n";
    return line;
}

} // namespace velmora
