#include "documents/qr_code.h"

#include <memory>
#include <qrencode.h>
#include <string>

namespace velmora {

std::optional<QrCode> qrCodeOf(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Its own copy: the library reads a C string, and text may hold a NUL it must not stop at.
    const std::string bytes(text);
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeData(static_cast<int>(bytes.size()),
                          reinterpret_cast<const unsigned char*>(bytes.data()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!symbol || symbol->width <= 0) {
        return std::nullopt;
    }
    QrCode code;
    code.width = static_cast<std::size_t>(symbol->width);
    code.dark.resize(code.width * code.width);
    for (std::size_t module = 0; module < code.dark.size(); ++module) {
        // Bit 0 of each byte is the module's colour; the others say what it is part of.
        code.dark[module] = (symbol->data[module] & 1U) != 0;
    }
    return code;
}

} // namespace velmora
