/*
 * Appends one field to a line without a separator: a,b goes in as "a,b" with its quotes, and an
 * empty field adds nothing.
 */
#include "presentation/csv.h"

namespace velmora {

void appendCsvField(std::string& line, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (const char character : field) {
        line += character;
        if (character == '"') {
            line += '"';
        }
    }
    line += '"';
}

} // namespace velmora
