#pragma once

#include "printing/worksheet_options.h"

#include <optional>
#include <string>

// The window's half of the program, reached once the command line has asked for nothing else.
namespace velmora {

// What the command line asks of the window's half: the window, or a worksheet to write.
struct WindowStart {
    std::optional<std::string> language;       // --language, in place of the desktop's
    std::optional<int> zoomPercent;            // --zoom, for this start only
    std::optional<WorksheetRequest> worksheet; // --worksheet: written, and no window opens
};

// Starts the application and runs the main window until it closes, or writes the worksheet
// asked for; the exit status. On Linux this lives in a module of its own, loaded only now, so
// that the command line's other jobs start as a program of Qt Core alone; elsewhere it is linked
// in.
[[nodiscard]] int reachWindow(int argc, char** argv, const WindowStart& start);

} // namespace velmora

// The window's entry, by a name the module is asked for.
extern "C" int velmoraOpenWindow(int argc, char** argv, const velmora::WindowStart* start);
