#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// Raised when a box holds text that is not a whole number. what() is the text the error box
// shows, before its closing full stop.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An optional '+' or '-' followed by one or more ASCII digits, within 32-bit signed range.
// Anything else (blanks, other digits, empty text) raises EConvertError.
[[nodiscard]] std::int32_t StrToInt(std::string_view text);

} // namespace velmora
