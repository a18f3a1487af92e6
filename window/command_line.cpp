/*
 * Decides from the command line whether the program prints or opens its window: runCommandLine
 * returns an exit status when the work is done here, and no value when the window should open.
 * Qt's window options are registered beside the program's own so that the parser accepts them.
 * With --print, printPages drives startSearch and nextPage with a PrintedPages in the window's
 * place, sending pages to standard output and remarks to standard error.
 */
#include "window/command_line.h"

#include "search/commands.h"
#include "search/convert.h"
#include "search/messages.h"
#include "window/error_box.h"
#include "window/printed_pages.h"

#include <QCommandLineParser>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

namespace velmora {

namespace {

// Exit status for arguments or a start pair that cannot be used; a failed write gives 1 instead.
constexpr int UsageError = 2;

// Qt's own options for a window program (QGuiApplication and QApplication): they are Qt's to
// read when the window starts, so they are known here but not shown in the help.
const QStringList& qtWindowOptionsWithValue() {
    // The parser must know that these take a value: otherwise the xcb of "-platform xcb" would
    // count as a stray argument and be refused.
    static const QStringList options{QStringLiteral("platform"),
                                     QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"),
                                     QStringLiteral("plugin"),
                                     QStringLiteral("qwindowgeometry"),
                                     QStringLiteral("geometry"),
                                     QStringLiteral("qwindowicon"),
                                     QStringLiteral("icon"),
                                     QStringLiteral("qwindowtitle"),
                                     QStringLiteral("title"),
                                     QStringLiteral("session"),
                                     QStringLiteral("display"),
                                     QStringLiteral("name"),
                                     QStringLiteral("style"),
                                     QStringLiteral("stylesheet"),
                                     QStringLiteral("visual"),
                                     QStringLiteral("qmljsdebugger")};
    return options;
}

// These take no value; listed with the others, they would swallow the argument after them.
const QStringList& qtWindowFlags() {
    static const QStringList flags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                   QStringLiteral("nograb"), QStringLiteral("dograb"),
                                   QStringLiteral("sync")};
    return flags;
}

void printLine(std::FILE* stream, const QString& text) {
    // The text goes through %s so that a percent sign in it is not read as a format.
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

int usageError(const QString& text) {
    printLine(stderr, QStringLiteral("velmora: %1 (see velmora --help)").arg(text));
    return UsageError;
}

// What --print was asked to do; the defaults give one page. The pair is kept as unchecked text,
// and printPages reports one that is not a number.
struct PrintRequest {
    // The texts for the X and Y boxes; without them the pages start where the window starts.
    std::optional<std::pair<std::string, std::string>> startPair;
    long long pages = 1; // negative: to the limit
};

QString pairText(const PrintedPages& window) {
    return QString::fromStdString(window.xText() + "," + window.yText());
}

// The pages as GO presses in the window would show them, written to standard output; notes and
// errors go to standard error.
int printPages(const PrintRequest& request) {
    // A reader that goes away (head, say) ends the printing quietly, as a closed window would.
    std::signal(SIGPIPE, SIG_IGN);
    SearchState state;
    PrintedPages window(STDOUT_FILENO);
    startSearch(state, window);
    // Comes after startSearch, so that the pair asked for has the last word over the usual start.
    if (request.startPair) {
        window.setBoxes(request.startPair->first, request.startPair->second);
    }
    try {
        nextPage(state, window);
        // A press that only corrects the pair does not count as a page, so it is reported and the
        // press repeated.
        if (window.message() == PairCorrectedMessage) {
            printLine(stderr, QStringLiteral("velmora: %1: the pages start at %2")
                                  .arg(QString::fromUtf8(PairCorrectedMessage), pairText(window)));
            nextPage(state, window);
        }
        // page counts the pages already made, and one was made above: for 3 pages the loop runs
        // twice. A negative request stops only at the limit, which also ends a numbered request
        // early.
        for (long long page = 1;
             window.message() != LimitReachedMessage && (request.pages < 0 || page < request.pages);
             ++page) {
            nextPage(state, window);
        }
        // Inside the try, so that a failure in the last write is reported like the others.
        window.flush();
    } catch (const NotAnIntegerError& error) {
        printLine(stderr, QStringLiteral("velmora: ") + withClosingFullStop(QString::fromStdString(
                                                            notAnIntegerMessage(error.boxText()))));
        return UsageError;
    } catch (const PrintedPages::ReaderGone&) {
        // With SIGPIPE ignored, a closed pipe shows up as a failed write rather than killing the
        // process; it counts as success.
        return 0;
    } catch (const PrintedPages::WriteError& error) {
        printLine(stderr, QStringLiteral("velmora: cannot write the pages: %1")
                              .arg(QString::fromLocal8Bit(error.what())));
        return 1;
    }
    // What the message line and the boxes would show; the pair can be passed back to --from.
    printLine(stderr, QStringLiteral("%1 next: %2")
                          .arg(QString::fromStdString(window.message()), pairText(window)));
    return 0;
}

} // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
    QStringList arguments;
    // Starts at 0 because parse() expects the program's name as the first entry and skips it.
    for (int index = 0; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }

    QCommandLineParser parser;
    // Qt's window options are single-dash words (-platform xcb); so are ours then (-print).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Lists primitive Pythagorean triples a page at a time: in a window, or with --print\n"
        "on standard output, one triple a line: x, y, a, b, c and the angle opposite a in\n"
        "degrees, separated by tabs."));
    // This also registers --help-all, which has no option object here and is looked up by name
    // below.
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
    parser.addOptions({print, from, pages});
    for (const QString& name : qtWindowOptionsWithValue()) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : qtWindowFlags()) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports an error, where process() would print it and exit by itself; this way
    // the status goes back to the caller.
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    // Help comes before the version and the checks below, so it is shown even beside a stray
    // argument.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt puts this placeholder in the usage line when no application object exists.
        QString text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                 QStringLiteral("velmora"));
        if (parser.isSet(QStringLiteral("help-all"))) {
            text += QStringLiteral("\nQt's options for the window, passed on to Qt: -") +
                    (qtWindowOptionsWithValue() + qtWindowFlags()).join(QStringLiteral(", -")) +
                    u'\n';
        }
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        printLine(stdout, QStringLiteral("velmora " VELMORA_VERSION));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().front()));
    }
    if (!parser.isSet(print)) {
        // Refused rather than ignored, since the window would open without using them.
        if (parser.isSet(from) || parser.isSet(pages)) {
            return usageError(QStringLiteral("--from and --pages go with --print"));
        }
        return std::nullopt;
    }

    PrintRequest request;
    if (parser.isSet(from)) {
        const QString pair = parser.value(from);
        const qsizetype comma = pair.indexOf(u',');
        if (comma < 0) {
            return usageError(QStringLiteral("--from takes a pair X,Y"));
        }
        // Split at the first comma: "3,2" gives "3" and "2", while "3,2,1" gives "3" and "2,1".
        // The parts are not checked here.
        request.startPair = {pair.left(comma).toStdString(), pair.mid(comma + 1).toStdString()};
    }
    if (parser.isSet(pages)) {
        const QString count = parser.value(pages);
        if (count == QStringLiteral("all")) {
            request.pages = -1;
        } else {
            bool isNumber = false;
            request.pages = count.toLongLong(&isNumber);
            // Text, 0, negative numbers and values too large for long long are refused, so a
            // negative count can only come from "all".
            if (!isNumber || request.pages < 1) {
                return usageError(QStringLiteral("--pages takes a number of pages from 1, or all"));
            }
        }
    }
    return printPages(request);
}

} // namespace velmora
