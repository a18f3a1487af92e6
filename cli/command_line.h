#pragma once

#include "printing/print_options.h"
#include "printing/worksheet_options.h"
#include "text/translatable.h"
#include "translations/translation.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

// What the command line can ask for, read without carrying anything out.
struct UsageError {
    Phrase message; // one line, without the program's name
};
struct ShowInformation { // --help or --version, for standard output
    enum class What { Help, Version };
    std::string text;
    What what; // for a message when it cannot be written
};
struct OpenWindow {
    std::optional<int> zoomPercent;      // --zoom, for this start only
    std::optional<std::string> language; // --language, in place of the desktop's
};
using CommandLineRequest = std::variant<UsageError, ShowInformation, PrintRequest, MeasureRequest,
                                        WorksheetRequest, OpenWindow>;

// Reads the arguments (the program's name first, as UTF-8). An unknown option, a bad value or an
// argument that is not UTF-8 is a usage error; Qt's own window options (-platform, -style, ...)
// are let through for the window unless a value would show as something else in Qt's messages.
// The help is in the language of words.
[[nodiscard]] CommandLineRequest readCommandLine(const std::vector<std::string>& arguments,
                                                 const Translation& words = Translation());

// The language --language asks for, when it is given once and looks like a language's code: the
// language the command line itself then speaks, as the window does.
[[nodiscard]] std::optional<QString> languageAskedFor(const std::vector<std::string>& arguments);

// What the program does after the command line: an exit status when it is done (--help,
// --version, --print, a usage error), or else how to open the window, or the worksheet for the
// window's half to write (it draws with Qt Gui, which the command line does not load).
struct CommandLineOutcome {
    std::optional<int> exitStatus;
    std::optional<int> zoomPercent;      // --zoom, for this start only
    std::optional<std::string> language; // --language, in place of the desktop's
    std::optional<WorksheetRequest> worksheet;
};

// Reads the command line and carries it out before anything of the desktop is touched: help and
// version are printed, pages or the triples with a measure go to standard output, a usage error is
// one line on standard error, and so is a language for the window that the program does not speak.
// What it says, it says in the language --language names, else the desktop's; what it prints as
// data stays as it is.
[[nodiscard]] CommandLineOutcome runCommandLine(int argc, char** argv);

} // namespace velmora
