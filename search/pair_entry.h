#pragma once

#include "search/expected.h"
#include "search/generator_pair.h"

#include <cstdint>
#include <string_view>

// What GO makes of the texts typed into the two boxes, and the command line of a pair it is given.
namespace velmora {

// An optional '+' or '-' followed by one or more ASCII digits, within 32-bit signed range.
// Anything else (blanks, other digits, empty text) fails with conversionErrorText(text).
[[nodiscard]] Expected<std::int32_t> parseInteger(std::string_view text);

// A pair as entered, brought into range: whether it had to be changed, and the pair to use.
struct PairEntry {
    GeneratorPair pair;
    bool corrected = false;
};

// Brings any entered pair into 2 <= x <= MaxX, 1 <= y < x: x below 2 becomes 2, then y of 0
// becomes 1, then y from x on becomes x - 1. A negative entry counts as below the range.
[[nodiscard]] PairEntry correctPair(std::int32_t enteredX, std::int32_t enteredY);

// What GO makes of the two boxes' texts: an empty box means the default pair (corrected);
// otherwise X and then Y are converted, so X's error is the one given when both are bad, and
// the pair is corrected.
[[nodiscard]] Expected<PairEntry> readPair(std::string_view xText, std::string_view yText);

} // namespace velmora
