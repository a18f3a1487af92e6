#pragma once

#include <string>
#include <vector>

namespace velmora {

// The program's arguments as UTF-8, the program's own name first. On Windows argv holds them in
// the ANSI code page, which cannot hold every character; they are read from the wide command
// line instead.
[[nodiscard]] std::vector<std::string> programArguments(int argc, char** argv);

} // namespace velmora
