#pragma once

// What every fuzz target checks of the program's output.

#include <cstdlib>
#include <string_view>

namespace velmora::fuzz {

// Ends the run as a finding when the condition does not hold.
inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A line for a terminal that no byte of could act on it: no C0 control, no DEL and no C1
// control as UTF-8 (C2 80 to C2 9F).
[[nodiscard]] inline bool isInert(std::string_view line) {
    for (std::size_t index = 0; index < line.size(); ++index) {
        const auto byte = static_cast<unsigned char>(line[index]);
        if (byte < 0x20 || byte == 0x7f) {
            return false;
        }
        if (byte == 0xc2 && index + 1 < line.size() &&
            static_cast<unsigned char>(line[index + 1]) >= 0x80 &&
            static_cast<unsigned char>(line[index + 1]) <= 0x9f) {
            return false;
        }
    }
    return true;
}

} // namespace velmora::fuzz
