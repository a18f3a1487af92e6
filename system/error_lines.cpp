#include "system/error_lines.h"

#include "system/output.h"
#include "system/program_identity.h"
#include "text/visible_text.h"

namespace velmora {

std::string programMessage(std::string_view text) {
    std::string message(program::Name);
    message += ": ";
    message += text;
    return visibleText(message);
}

void printErrorLine(std::string_view line) {
    // Text that is already visible stays as it is.
    (void)writeAll(Stream::Error, visibleText(line) + "\n");
}

} // namespace velmora
