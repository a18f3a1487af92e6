#include "cli/print_options.h"

#include "search/side_search.h"

namespace velmora {

ReadValue<PairEntry> readStartPair(std::string_view value) {
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) {
        return {std::nullopt, "--from takes a pair X,Y (see velmora --help)"};
    }
    try {
        return {readPair(value.substr(0, comma), value.substr(comma + 1)), {}};
    } catch (const NotAnIntegerError& error) {
        return {std::nullopt, error.what()};
    }
}

ReadValue<long long> readPageCount(std::string_view value) {
    if (value == "all") {
        return {PrintRequest::AllPages, {}};
    }
    if (const auto count = digitsValue<long long>(value); count && *count >= 1) {
        return {count, {}};
    }
    return {std::nullopt, "--pages takes a number of pages from 1, or all (see velmora --help)"};
}

ReadValue<std::uint32_t> readSide(std::string_view value) {
    if (const auto side = digitsValue<std::uint64_t>(value);
        side && *side >= 1 && *side <= LargestSide) {
        return {static_cast<std::uint32_t>(*side), {}};
    }
    return {std::nullopt, "--side takes a number from 1 to " + std::to_string(LargestSide) +
                              ", the largest side of a triple with x up to " +
                              std::to_string(MaxX) + " (see velmora --help)"};
}

} // namespace velmora
