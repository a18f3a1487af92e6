#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// A QR code of a text, as libqrencode makes it: a square of modules, dark or light.
namespace velmora {

struct QrCode {
    std::size_t width = 0;  // modules a side, without the quiet zone around them
    std::vector<bool> dark; // row by row, width * width

    [[nodiscard]] bool isDark(std::size_t row, std::size_t column) const {
        return dark[row * width + column];
    }
};

// The QR code of text as bytes (a link is ASCII), with error correction of level M (15 %: a
// sheet folded or smudged still reads); nothing when text is empty or too long for a QR code.
[[nodiscard]] std::optional<QrCode> qrCodeOf(std::string_view text);

} // namespace velmora
