#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

// Raised when a box holds text that is not a whole number. what() is the text the error box
// shows, before its closing full stop; boxText() is the offending text whole, NUL bytes included.
class NotAnIntegerError : public std::runtime_error {
public:
    explicit NotAnIntegerError(std::string_view boxText);

    [[nodiscard]] const std::string& boxText() const noexcept { return boxText_; }

private:
    std::string boxText_;
};

// An optional '+' or '-' followed by one or more ASCII digits, within 32-bit signed range.
// Anything else (blanks, other digits, empty text) raises NotAnIntegerError.
[[nodiscard]] std::int32_t parseInteger(std::string_view text);

} // namespace velmora
