#include "cli/print_options.h"

#include <algorithm>
#include <charconv>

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
    long long count = 0;
    const bool digitsOnly = !value.empty() && std::all_of(value.begin(), value.end(), [](char ch) {
        return ch >= '0' && ch <= '9';
    });
    if (digitsOnly) {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
        if (error == std::errc{} && end == value.data() + value.size() && count >= 1) {
            return {count, {}};
        }
    }
    return {std::nullopt, "--pages takes a number of pages from 1, or all (see velmora --help)"};
}

} // namespace velmora
