#include "cli/print_options.h"

#include "search/side_search.h"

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

namespace {

// A run of ASCII digits as a number, or nothing when it is not one or does not fit.
template <typename Number> std::optional<Number> digitsValue(std::string_view text) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) {
        return ch >= '0' && ch <= '9';
    });
    Number value = 0;
    if (digitsOnly) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc{} && end == text.data() + text.size()) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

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
