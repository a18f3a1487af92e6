#pragma once

#include <optional>

namespace velmora {

// Reads the command line before anything of the desktop is touched. --help and --version print
// and end the program; --print prints pages to standard output instead of opening the window; an
// unknown option or a bad value gets a one-line error. Qt's own window options (-platform,
// -style, ...) are let through for the window. Returns the exit status when the program is done,
// or nothing when the window should open.
[[nodiscard]] std::optional<int> runCommandLine(int argc, char** argv);

} // namespace velmora
