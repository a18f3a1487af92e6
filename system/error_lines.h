#pragma once

#include <string>
#include <string_view>

// Lines for standard error, the one way every part of the program tells the user something
// there. Each is one inert line: control, format and invisible characters are shown by name
// (see visibleText), whatever an argument, a file or Qt put into it.
namespace velmora {

// A message that names the program, as every error does: "velmora: " and text, made visible.
[[nodiscard]] std::string programMessage(std::string_view text);

// Writes line, made visible, and a line end to standard error. A failure to write there cannot be
// told anywhere, so it is not reported.
void printErrorLine(std::string_view line);

} // namespace velmora
