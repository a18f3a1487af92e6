#include "cli/command_line.h"

#include "cli/print_options.h"
#include "cli/printed_pages.h"
#include "cli/qt_window_options.h"
#include "cli/usage_hint.h"
#include "cli/zoom_option.h"
#include "search/generator_pair.h"
#include "search/messages.h"
#include "search/side_search.h"
#include "system/arguments.h"
#include "system/error_lines.h"
#include "system/output.h"
#include "system/program_identity.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

namespace {

constexpr int UsageError = 2;

int usageError(std::string_view text) {
    printErrorLine(programMessage(text));
    return UsageError;
}

CommandLineOutcome finished(int exitStatus) {
    CommandLineOutcome outcome;
    outcome.exitStatus = exitStatus;
    return outcome;
}

// Help and version go to standard output; a failure to write them is an error like any other.
int printInformation(const QString& text, const char* what) {
    const WriteResult result = writeAll(Stream::Output, text.toStdString());
    if (result.outcome == WriteResult::Outcome::Failed) {
        printErrorLine(
            programMessage(std::string("cannot write the ") + what + ": " + result.reason));
        return 1;
    }
    return 0;
}

// The program's own options.
struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption print;
    QCommandLineOption from;
    QCommandLineOption pages;
    QCommandLineOption side;
    QCommandLineOption zoom;
};

Options addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Lists primitive Pythagorean triples a page at a time: in a window, or with --print\n"
        "on standard output, one triple a line: x, y, a, b, c and the angle opposite a in\n"
        "degrees, separated by tabs."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const Options options{
        help,
        version,
        {QStringLiteral("print"),
         QStringLiteral("Print pages to standard output instead of opening the window.")},
        {QStringLiteral("from"),
         QStringLiteral("Start the pages at the pair X,Y, corrected as GO corrects the boxes "
                        "(default: %1,%2).")
             .arg(DefaultPair.x)
             .arg(DefaultPair.y),
         QStringLiteral("X,Y")},
        {QStringLiteral("pages"),
         QStringLiteral("Print N pages of %1 triples, as N presses of GO would, or all pages up "
                        "to x = %2 (default: 1).")
             .arg(RowCount)
             .arg(MaxX),
         QStringLiteral("N|all")},
        {QStringLiteral("side"),
         QStringLiteral("Print every primitive triple with x up to %1 that has a side (a, b or c) "
                        "of N, in the order of the pages, instead of pages (--print may be left "
                        "out).")
             .arg(MaxX),
         QStringLiteral("N")},
        {QStringLiteral("zoom"),
         QStringLiteral("Open the window at PERCENT of its size, from 100 to 300, for this start "
                        "only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it)."),
         QStringLiteral("PERCENT")},
    };
    parser.addOptions({options.print, options.from, options.pages, options.side, options.zoom});
    return options;
}

// Qt's window options, let through to Qt and listed only by --help-all.
void addQtWindowOptions(QCommandLineParser& parser) {
    for (const char* name : qt_window_options::WithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qt_window_options::Flags) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                             QString::fromStdString(std::string(program::Name)));
    if (parser.isSet(QStringLiteral("help-all"))) {
        QStringList names;
        for (const char* name : qt_window_options::WithValue) {
            names.append(QLatin1String(name));
        }
        for (const char* name : qt_window_options::Flags) {
            names.append(QLatin1String(name));
        }
        text += QStringLiteral("\nQt's options for the window, passed on to Qt: -") +
                names.join(QStringLiteral(", -")) + u'\n';
    }
    return text;
}

// A value for one of Qt's window options that would show as something else, or change a
// terminal, when Qt quotes it in a message of its own: the option and the value, or nothing.
std::optional<std::string> unshowableQtOptionValue(const QCommandLineParser& parser) {
    for (const char* name : qt_window_options::WithValue) {
        for (const QString& value : parser.values(QLatin1String(name))) {
            const std::string text = value.toStdString();
            if (visibleText(text) != text) {
                return "-" + std::string(name) +
                       " takes a value without control or invisible "
                       "characters: '" +
                       text + "'";
            }
        }
    }
    return std::nullopt;
}

// Without --print: how the window opens.
CommandLineOutcome readWindowOptions(const QCommandLineParser& parser, const Options& options) {
    if (parser.isSet(options.from) || parser.isSet(options.pages)) {
        return finished(usageError(withHelpHint("--from and --pages go with --print")));
    }
    // Qt reads its own options again and quotes them in its messages: refuse what it would
    // pass on raw to a terminal.
    if (const auto refused = unshowableQtOptionValue(parser)) {
        return finished(usageError(withHelpHint(*refused)));
    }
    CommandLineOutcome window;
    if (parser.isSet(options.zoom)) {
        const Expected<int> percent = readZoomPercent(parser.value(options.zoom).toStdString());
        if (!percent) {
            return finished(usageError(percent.error()));
        }
        window.zoomPercent = *percent;
    }
    return window;
}

// With --print: the triples with a side, or the pages asked for. Returns the exit status.
int printRequested(const QCommandLineParser& parser, const Options& options) {
    if (parser.isSet(options.zoom)) {
        return usageError(withHelpHint("--zoom is for the window, not --print"));
    }
    if (parser.isSet(options.side)) {
        if (parser.isSet(options.from) || parser.isSet(options.pages)) {
            return usageError(
                withHelpHint("--side lists triples, not pages: it takes no --from or --pages"));
        }
        const Expected<std::uint32_t> side = readSide(parser.value(options.side).toStdString());
        if (!side) {
            return usageError(withHelpHint("--side takes " + side.error()));
        }
        return printTriplesWithSide(*side);
    }

    PrintRequest request;
    if (parser.isSet(options.from)) {
        const Expected<PairEntry> start = readStartPair(parser.value(options.from).toStdString());
        if (!start) {
            return usageError(start.error());
        }
        request.start = *start;
    }
    if (parser.isSet(options.pages)) {
        const Expected<long long> count = readPageCount(parser.value(options.pages).toStdString());
        if (!count) {
            return usageError(count.error());
        }
        request.pages = *count;
    }
    return printPages(request);
}

} // namespace

CommandLineOutcome runCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (const std::string& argument : programArguments(argc, argv)) {
        arguments.append(QString::fromStdString(argument));
    }

    QCommandLineParser parser;
    // Qt's window options are single-dash words (-platform xcb); so are ours then (-print).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options = addOptions(parser);
    addQtWindowOptions(parser);

    if (!parser.parse(arguments)) {
        return finished(usageError(withHelpHint(parser.errorText().toStdString())));
    }
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"))) {
        return finished(printInformation(helpText(parser), "help"));
    }
    if (parser.isSet(options.version)) {
        return finished(
            printInformation(QString::fromStdString(std::string(program::Name) + " " +
                                                    std::string(program::Version) + "\n"),
                             "version"));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return finished(usageError(withHelpHint(
            "unexpected argument '" + parser.positionalArguments().front().toStdString() + "'")));
    }
    // --side prints on its own: it has no meaning for the window.
    if (!parser.isSet(options.print) && !parser.isSet(options.side)) {
        return readWindowOptions(parser, options);
    }
    return finished(printRequested(parser, options));
}

} // namespace velmora
