#pragma once

#include "printing/worksheet_options.h"

#include <optional>
#include <string>

// The command line's worksheet: drawn with Qt Gui, on no screen, so a script runs it anywhere.
namespace velmora {

// Writes the worksheet (or class set) asked for to its file, whole or not at all, in the
// language given (else the desktop's), and each sheet's code on standard output, one a line; a
// file that cannot be written is said on standard error. The exit status: 0, or 1.
[[nodiscard]] int writeWorksheetJob(int argc, char** argv, const WorksheetRequest& request,
                                    const std::optional<std::string>& language);

} // namespace velmora
