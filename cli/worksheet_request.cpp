#include "cli/worksheet_request.h"

#include "printing/command_line_messages.h"
#include "search/measure_search.h"
#include "storage/check_site.h"

#include <chrono>
#include <vector>

namespace velmora {

namespace {

const QCommandLineOption& companion(const ProgramOptions& options, WorksheetOption which) {
    return options.worksheetOptions[static_cast<std::size_t>(which)];
}

std::string nameOf(const QCommandLineOption& option) {
    return "--" + option.names().front().toStdString();
}

// An option of another job given with --worksheet, or nothing.
const QCommandLineOption* otherJob(const QCommandLineParser& parser,
                                   const ProgramOptions& options) {
    std::vector<const QCommandLineOption*> others{&options.print,     &options.from,
                                                  &options.pages,     &options.format,
                                                  &options.multiples, &options.zoom};
    for (const QCommandLineOption& measure : options.measures) {
        others.push_back(&measure);
    }
    for (const QCommandLineOption* other : others) {
        if (parser.isSet(*other)) {
            return other;
        }
    }
    return nullptr;
}

Failure needs(std::string_view pattern) {
    return Failure{withHelpHint(commandLinePhrase(pattern))};
}

// Reads an option's value with read into target, when the option is given; the failure, or
// nothing.
template <typename Value, typename Reader>
std::optional<Failure> readInto(const QCommandLineParser& parser, const QCommandLineOption& option,
                                Reader read, Value& target) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    const auto value = read(parser.value(option).toStdString());
    if (!value) {
        return Failure{value.failure()};
    }
    target = *value;
    return std::nullopt;
}

// The values of the worksheet's options, each read into the request (the columns from the one
// of --blank and --random that is set); the first that is wrong, if any.
std::optional<Failure> readWorksheetValues(const QCommandLineParser& parser,
                                           const ProgramOptions& options,
                                           const QCommandLineOption& columns,
                                           WorksheetRequest& request) {
    const std::string columnsName = nameOf(columns);
    if (auto bad = readInto(
            parser, columns,
            [&columnsName](std::string_view value) { return readColumns(columnsName, value); },
            request.options.columns)) {
        return bad;
    }
    if (auto bad = readInto(parser, companion(options, WorksheetOption::Output), readWorksheetFile,
                            request.output)) {
        return bad;
    }
    if (auto bad = readInto(parser, companion(options, WorksheetOption::Rows), readSheetRows,
                            request.options.rowCount)) {
        return bad;
    }
    if (auto bad = readInto(parser, companion(options, WorksheetOption::SheetVersion),
                            readSheetVersion, request.options.version)) {
        return bad;
    }
    if (auto bad = readInto(parser, companion(options, WorksheetOption::Versions), readVersionCount,
                            request.versions)) {
        return bad;
    }
    return readInto(parser, companion(options, WorksheetOption::Order), readSetOrder,
                    request.order);
}

} // namespace

Expected<WorksheetRequest> readWorksheetRequest(const QCommandLineParser& parser,
                                                const ProgramOptions& options) {
    if (const QCommandLineOption* other = otherJob(parser, options)) {
        return Failure{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "%1 and %2 cannot be asked for at once"),
                              {nameOf(options.worksheet), nameOf(*other)}))};
    }
    WorksheetRequest request;
    const Expected<PairEntry> start =
        readWorksheetPair(parser.value(options.worksheet).toStdString());
    if (!start) {
        return Failure{start.failure()};
    }
    request.start = *start;
    const QCommandLineOption& output = companion(options, WorksheetOption::Output);
    if (!parser.isSet(output)) {
        return needs(translatable("CommandLine", "--worksheet needs --output FILE"));
    }
    const QCommandLineOption& blank = companion(options, WorksheetOption::Blank);
    const QCommandLineOption& random = companion(options, WorksheetOption::Random);
    if (parser.isSet(blank) == parser.isSet(random)) {
        return parser.isSet(blank)
                   ? Failure{withHelpHint(commandLinePhrase(
                         translatable("CommandLine", "%1 and %2 cannot be asked for at once"),
                         {nameOf(blank), nameOf(random)}))}
                   : needs(translatable("CommandLine",
                                        "--worksheet needs --blank COLUMNS or --random COLUMNS"));
    }
    const QCommandLineOption& columns = parser.isSet(blank) ? blank : random;
    request.options.randomCells = parser.isSet(random);
    request.options.shuffleRows = parser.isSet(companion(options, WorksheetOption::Shuffle));
    // A new version each time unless one is asked for, as Save page's.
    request.options.version = versionFrom(static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1)));
    if (std::optional<Failure> failed = readWorksheetValues(parser, options, columns, request)) {
        return *failed;
    }
    const QCommandLineOption& site = companion(options, WorksheetOption::Site);
    if (parser.isSet(site)) {
        const std::optional<QString> address = check_site::addressFrom(parser.value(site));
        if (!address) {
            return needs(translatable(
                "CommandLine", "--site takes a web address starting with https:// or http://"));
        }
        request.site = address->toStdString();
    }
    return request;
}

std::optional<std::string> worksheetCompanionAlone(const QCommandLineParser& parser,
                                                   const ProgramOptions& options) {
    for (const QCommandLineOption& option : options.worksheetOptions) {
        if (parser.isSet(option)) {
            return nameOf(option);
        }
    }
    return std::nullopt;
}

} // namespace velmora
