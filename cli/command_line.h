#pragma once

#include <optional>

namespace velmora {

// What the command line asks of the program: an exit status when it is done (--help, --version,
// --print, a usage error), or else how to open the window.
struct CommandLineOutcome {
    std::optional<int> exitStatus;
    std::optional<int> zoomPercent; // --zoom, for this start only
};

// Reads the command line before anything of the desktop is touched. --help and --version print
// and end the program; --print prints pages to standard output instead of opening the window; an
// unknown option or a bad value gets a one-line error. Qt's own window options (-platform,
// -style, ...) are let through for the window.
[[nodiscard]] CommandLineOutcome runCommandLine(int argc, char** argv);

} // namespace velmora
