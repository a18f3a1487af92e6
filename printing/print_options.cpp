/*
 * Reads the values of three command line options into the types a print request holds. A text that
 * is refused comes back as a Failure with a hint to the help, not as a default.
 */
#include "printing/print_options.h"

#include "printing/command_line_messages.h"
#include "search/whole_number.h"

namespace velmora {

Expected<PairEntry> readStartPair(std::string_view value) {
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        return Failure{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "--from takes a pair X,Y")))};
    }
    // "12, 5" reads as "12,5".
    const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
    std::string_view x = value.substr(0, comma);
    std::string_view y = value.substr(comma + 1);
    // Only blanks beside the comma go: " 12 , 5 " hands " 12" and "5 " to readPair, which judges
    // the rest.
    while (!x.empty() && isBlank(x.back())) {
        x.remove_suffix(1);
    }
    while (!y.empty() && isBlank(y.front())) {
        y.remove_prefix(1);
    }
    return readPair(x, y);
}

Expected<long long> readPageCount(std::string_view value) {
    if (value == "all") {
        return PrintRequest::AllPages;
    }
    // "0" is read as a number but falls through to the same failure as "abc", so a typed count
    // can't be mistaken for AllPages, which is -1.
    if (const auto count = wholeNumber<long long>(value); count && *count >= 1) {
        return *count;
    }
    return Failure{withHelpHint(commandLinePhrase(
        translatable("CommandLine", "--pages takes a number of pages from 1, or all")))};
}

Expected<RowFormat> readRowFormat(std::string_view value) {
    if (value == "tsv") {
        return RowFormat::Tsv;
    }
    if (value == "csv") {
        return RowFormat::Csv;
    }
    return Failure{
        withHelpHint(commandLinePhrase(translatable("CommandLine", "--format takes csv or tsv")))};
}

} // namespace velmora
