/*
 * Turns the text given to --from and --pages into a start pair or a page count, or into a Failure
 * with the message to show.
 */
#include "cli/print_options.h"

#include "cli/usage_hint.h"
#include "search/whole_number.h"

namespace velmora {

Expected<PairEntry> readStartPair(std::string_view value) {
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        return Failure{withHelpHint("--from takes a pair X,Y")};
    }
    // Splits at the first comma, so 3,2,1 gives readPair "3" and "2,1".
    return readPair(value.substr(0, comma), value.substr(comma + 1));
}

Expected<long long> readPageCount(std::string_view value) {
    if (value == "all") {
        return PrintRequest::AllPages;
    }
    if (const auto count = wholeNumber<long long>(value); count && *count >= 1) {
        return *count;
    }
    return Failure{withHelpHint("--pages takes a number of pages from 1, or all")};
}

} // namespace velmora
