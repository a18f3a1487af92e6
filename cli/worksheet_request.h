#pragma once

#include "cli/program_options.h"
#include "printing/worksheet_options.h"
#include "search/expected.h"

#include <QCommandLineParser>
#include <optional>
#include <string>

// --worksheet and its companions, read from Qt's parser into what the window's half writes.
namespace velmora {

// With --worksheet: the worksheet asked for, or why the options do not make one (a bad value, a
// companion missing, an option of another job beside it).
[[nodiscard]] Expected<WorksheetRequest> readWorksheetRequest(const QCommandLineParser& parser,
                                                              const ProgramOptions& options);

// Without --worksheet: the first of its companions given, as the command line writes it
// ("--blank"), or nothing.
[[nodiscard]] std::optional<std::string> worksheetCompanionAlone(const QCommandLineParser& parser,
                                                                 const ProgramOptions& options);

} // namespace velmora
