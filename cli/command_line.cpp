#include "cli/command_line.h"

#include "cli/arguments.h"
#include "cli/output.h"
#include "cli/print_options.h"
#include "cli/printed_pages.h"
#include "cli/qt_window_options.h"
#include "cli/window_options.h"
#include "search/messages.h"

#include <QCommandLineParser>
#include <QStringList>
#include <string>

namespace velmora {

namespace {

constexpr int UsageError = 2;

// Every message is one inert line, whatever an argument held (see visibleText).
void printError(const std::string& text) {
    (void)writeAll(Stream::Error, visibleText(text) + "\n");
}

CommandLineOutcome finished(int exitStatus) {
    CommandLineOutcome outcome;
    outcome.exitStatus = exitStatus;
    return outcome;
}

int usageError(const std::string& text) {
    printError("velmora: " + text);
    return UsageError;
}

int usageError(const QString& text) {
    return usageError(text.toStdString() + " (see velmora --help)");
}

// Help and version go to standard output; a failure to write them is an error like any other.
int printInformation(const QString& text, const char* what) {
    const WriteResult result = writeAll(Stream::Output, text.toStdString());
    if (result.outcome == WriteResult::Outcome::Failed) {
        printError(std::string("velmora: cannot write the ") + what + ": " + result.reason);
        return 1;
    }
    return 0;
}

QStringList qtWindowOptionNames() {
    QStringList names;
    for (const char* name : qt_window_options::WithValue) {
        names.append(QLatin1String(name));
    }
    for (const char* name : qt_window_options::Flags) {
        names.append(QLatin1String(name));
    }
    return names;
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
    parser.setApplicationDescription(QStringLiteral(
        "Lists primitive Pythagorean triples a page at a time: in a window, or with --print\n"
        "on standard output, one triple a line: x, y, a, b, c and the angle opposite a in\n"
        "degrees, separated by tabs."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("Print pages to standard output instead of opening the window."));
    const QCommandLineOption from(
        QStringLiteral("from"),
        QStringLiteral("Start the pages at the pair X,Y, corrected as GO corrects the boxes "
                       "(default: 2,1)."),
        QStringLiteral("X,Y"));
    const QCommandLineOption pages(
        QStringLiteral("pages"),
        QStringLiteral("Print N pages of 34 triples, as N presses of GO would, or all pages up "
                       "to x = 9999 (default: 1)."),
        QStringLiteral("N|all"));
    const QCommandLineOption side(
        QStringLiteral("side"),
        QStringLiteral("Print every primitive triple with x up to 9999 that has a side (a, b or c) "
                       "of N, in the order of the pages, instead of pages."),
        QStringLiteral("N"));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Open the window at PERCENT of its size, from 100 to 300, for this start "
                       "only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it and remember it)."),
        QStringLiteral("PERCENT"));
    parser.addOptions({print, from, pages, side, zoom});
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

    if (!parser.parse(arguments)) {
        return finished(usageError(parser.errorText()));
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("velmora"));
        if (parser.isSet(QStringLiteral("help-all"))) {
            text += QStringLiteral("\nQt's options for the window, passed on to Qt: -") +
                    qtWindowOptionNames().join(QStringLiteral(", -")) + u'\n';
        }
        return finished(printInformation(text, "help"));
    }
    if (parser.isSet(version)) {
        return finished(
            printInformation(QStringLiteral("velmora " VELMORA_VERSION "\n"), "version"));
    }
    if (!parser.positionalArguments().isEmpty()) {
        return finished(usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front())));
    }
    if (!parser.isSet(print)) {
        if (parser.isSet(from) || parser.isSet(pages) || parser.isSet(side)) {
            return finished(
                usageError(QStringLiteral("--from, --pages and --side go with --print")));
        }
        CommandLineOutcome window;
        if (parser.isSet(zoom)) {
            const ReadValue<int> percent = readZoomPercent(parser.value(zoom).toStdString());
            if (!percent.value) {
                return finished(usageError(percent.error));
            }
            window.zoomPercent = percent.value;
        }
        return window;
    }
    if (parser.isSet(zoom)) {
        return finished(usageError(QStringLiteral("--zoom is for the window, not --print")));
    }
    if (parser.isSet(side)) {
        if (parser.isSet(from) || parser.isSet(pages)) {
            return finished(
                usageError(QStringLiteral("--side lists triples, not pages: it takes no "
                                          "--from or --pages")));
        }
        const ReadValue<std::uint32_t> number = readSide(parser.value(side).toStdString());
        if (!number.value) {
            return finished(usageError(number.error));
        }
        return finished(printTriplesWithSide(*number.value));
    }

    PrintRequest request;
    if (parser.isSet(from)) {
        const ReadValue<PairEntry> start = readStartPair(parser.value(from).toStdString());
        if (!start.value) {
            return finished(usageError(start.error));
        }
        request.start = *start.value;
    }
    if (parser.isSet(pages)) {
        const ReadValue<long long> count = readPageCount(parser.value(pages).toStdString());
        if (!count.value) {
            return finished(usageError(count.error));
        }
        request.pages = *count.value;
    }
    return finished(printPages(request));
}

} // namespace velmora
