// The program's options as Qt's parser takes them, each described in the user's language, and the
// help they make.

#include "cli/program_options.h"

#include "cli/qt_window_options.h"
#include "presentation/worksheet.h"
#include "presentation/zoom.h"
#include "printing/command_line_messages.h"
#include "search/generator_pair.h"
#include "search/measure_search.h"
#include "search/page_run.h"
#include "system/program_identity.h"

#include <QStringList>
#include <string>
#include <string_view>

namespace velmora {

namespace {

// What each measure's option says in --help.
std::string_view measureHelp(Measure measure) {
    // The texts go to measureOptions untranslated; translatable takes the context beside each one,
    // and the lookup happens there through words.text.
    switch (measure) {
    case Measure::Hypotenuse:
        return translatable("CommandLine", "As --side, for a hypotenuse c = x^2 + y^2 of N.");
    case Measure::Leg:
        return translatable("CommandLine", "As --side, for a leg (a = x^2 - y^2 or b = 2xy) of N.");
    case Measure::Perimeter:
        return translatable("CommandLine",
                            "As --side, for a perimeter a + b + c = 2x(x + y) of N.");
    case Measure::Area:
        return translatable("CommandLine",
                            "As --side, for an area ab/2 = xy(x - y)(x + y) of N, up to 10^18.");
    case Measure::Inradius:
        return translatable("CommandLine",
                            "As --side, for an inradius (a + b - c)/2 = y(x - y) of N: the radius "
                            "of the circle inside the triangle.");
    // AnySide leaves the switch for the return below it, so the function also ends in a return for
    // a value that matches no case.
    case Measure::AnySide:
        break;
    }
    // This is the one measure text with a marker, and it has %1 twice. QString::arg replaces each
    // occurrence of the lowest marker, so a single arg(MaxX) in measureOptions fills both.
    return translatable("CommandLine",
                        "Print every primitive triple with x up to %1 that has a side (a, b or c) "
                        "of N, up to 10^12, in the order of the pages, instead of pages (--print "
                        "may be left out); standard error says how many, and how many more have x "
                        "above %1.");
}

// Makes one option per entry of AllMeasures, in that order, which is also the order they get in
// the help.
std::vector<QCommandLineOption> measureOptions(const Translation& words) {
    std::vector<QCommandLineOption> options;
    for (const Measure measure : AllMeasures) {
        const QString help = words.text(CommandLineContext, measureHelp(measure));
        // The name is passed with its length because a string_view need not end in a null
        // character. The value name N is what makes the option take a value; without it the parser
        // would treat it as a plain flag.
        options.emplace_back(
            QString::fromLatin1(measureName(measure).data(),
                                static_cast<qsizetype>(measureName(measure).size())),
            measure == Measure::AnySide ? help.arg(MaxX) : help, QStringLiteral("N"));
    }
    return options;
}

// --worksheet's companions, in WorksheetOption's order.
std::vector<QCommandLineOption> worksheetOptions(const Translation& words) {
    const auto said = [&words](std::string_view text) {
        return words.text(CommandLineContext, text);
    };
    return {
        {QStringLiteral("output"),
         said(translatable("CommandLine", "With --worksheet: the file, a PDF for a name ending "
                                          "in .pdf, CSV for one ending in .csv, a web page for "
                                          "a screen reader or large print for one ending in "
                                          ".html, braille for one ending in .brf (in English, "
                                          "German or French).")),
         QStringLiteral("FILE")},
        {QStringLiteral("blank"),
         said(translatable("CommandLine",
                           "With --worksheet: leave these columns blank in every row: x, y, a, b, "
                           "c or angle apart by commas, or all.")),
         QStringLiteral("COLUMNS")},
        {QStringLiteral("random"),
         said(translatable("CommandLine", "With --worksheet: leave one or two cells a row blank, "
                                          "drawn at random from these columns (as --blank).")),
         QStringLiteral("COLUMNS")},
        {QStringLiteral("shuffle"),
         said(translatable("CommandLine", "With --worksheet: shuffle the rows."))},
        {QStringLiteral("rows"),
         said(
             translatable("CommandLine",
                          "With --worksheet: the page's first N rows, from 1 to %1 (default: %1)."))
             .arg(RowCount),
         QStringLiteral("N")},
        {QStringLiteral("sheet-version"),
         said(translatable("CommandLine", "With --worksheet: the version the draws come from, "
                                          "%1 to %2 (default: a new one)."))
             .arg(FirstVersion)
             .arg(LastVersion),
         QStringLiteral("V")},
        {QStringLiteral("versions"),
         said(translatable("CommandLine", "With --worksheet: a class set of N sheets in one file, "
                                          "each the next version, from 1 to %1."))
             .arg(LargestClassSet),
         QStringLiteral("N")},
        {QStringLiteral("order"),
         said(translatable("CommandLine", "With --versions: each sheet followed by its answers "
                                          "(each, the default), or all sheets, then all answers.")),
         QStringLiteral("each|sheets")},
        {QStringLiteral("site"),
         said(translatable("CommandLine",
                           "With --worksheet: the address of the school's copy of the web page; "
                           "each sheet then carries a QR code that opens Check yourself there.")),
         QStringLiteral("URL")},
    };
}

// The options whose help names a range or a default: the pair pages start at, how many pages,
// the window's zoom.
QCommandLineOption fromOption(const Translation& words) {
    return {
        QStringLiteral("from"),
        words
            .text(CommandLineContext,
                  translatable("CommandLine", "Start the pages at the pair X,Y, corrected as GO "
                                              "corrects the boxes (default: %1,%2)."))
            .arg(DefaultPair.x)
            .arg(DefaultPair.y),
        QStringLiteral("X,Y")};
}

QCommandLineOption pagesOption(const Translation& words) {
    return {QStringLiteral("pages"),
            words
                .text(CommandLineContext,
                      translatable("CommandLine", "Print N pages of %1 triples, as N presses of GO "
                                                  "would, or all pages up to x = %2 (default: 1)."))
                .arg(RowCount)
                .arg(MaxX),
            QStringLiteral("N|all")};
}

QCommandLineOption zoomOption(const Translation& words) {
    return {QStringLiteral("zoom"),
            words
                .text(CommandLineContext,
                      translatable("CommandLine",
                                   "Open the window at PERCENT of its size, from %1 to %2, for "
                                   "this start only (Ctrl+Plus, Ctrl+Minus and Ctrl+0 change it "
                                   "and remember it)."))
                .arg(zoom::Smallest)
                .arg(zoom::Largest),
            QStringLiteral("PERCENT")};
}

void addInOrder(QCommandLineParser& parser, const ProgramOptions& options) {
    parser.addOptions({options.help, options.helpAll, options.version});
    parser.addOptions({options.print, options.from, options.pages});
    parser.addOptions(QList<QCommandLineOption>(options.measures.begin(), options.measures.end()));
    parser.addOptions({options.multiples, options.format, options.zoom, options.language});
    parser.addOption(options.worksheet);
    parser.addOptions(QList<QCommandLineOption>(options.worksheetOptions.begin(),
                                                options.worksheetOptions.end()));
}

ProgramOptions addOptions(QCommandLineParser& parser, const Translation& words) {
    const auto said = [&words](std::string_view text) {
        return words.text(CommandLineContext, text);
    };
    parser.setApplicationDescription(said(translatable(
        "CommandLine",
        "Lists primitive Pythagorean triples a page at a time: in a window, or with --print\n"
        "on standard output, one triple a line: x, y, a, b, c and the angle opposite a in\n"
        "degrees, separated by tabs.")));
    // Qt's own help and version options, with their descriptions in the user's language.
    QStringList helpNames{QStringLiteral("h"), QStringLiteral("help")};
#ifdef Q_OS_WIN
    helpNames.prepend(QStringLiteral("?"));
#endif
    const ProgramOptions options{
        {QStringLiteral("help-all"),
         said(translatable("CommandLine", "Displays help including Qt specific options."))},
        {helpNames, said(translatable("CommandLine", "Displays help on commandline options."))},
        {{QStringLiteral("v"), QStringLiteral("version")},
         said(translatable("CommandLine", "Displays version information."))},
        {QStringLiteral("print"),
         said(translatable("CommandLine",
                           "Print pages to standard output instead of opening the window."))},
        fromOption(words),
        pagesOption(words),
        measureOptions(words),
        {QStringLiteral("multiples"),
         said(translatable("CommandLine",
                           "With a measure: also every multiple k\u00b7(a, b, c) of a primitive "
                           "triple that has it (k\u00b7its measure, k\u00b2\u00b7its area); each "
                           "line "
                           "ends with k, after the multiple's sides."))},
        {QStringLiteral("format"),
         said(translatable("CommandLine",
                           "With --print or a measure: csv writes the lines as CSV for a "
                           "spreadsheet (a heading line, commas, CR LF line ends); tsv, the "
                           "default, as tab-separated lines.")),
         QStringLiteral("csv|tsv")},
        zoomOption(words),
        {QStringLiteral("language"),
         said(translatable(
             "CommandLine",
             "Speak CODE (de, es, fr, it, pl, pt_BR, uk or en) in the window, the help "
             "and the messages instead of the desktop's language.")),
         QStringLiteral("CODE")},
        {QStringLiteral("worksheet"),
         said(translatable("CommandLine",
                           "Write a worksheet of the page from the pair X,Y (corrected as --from "
                           "is), with its answers, to the file --output names, instead of opening "
                           "the window; standard output gets each sheet's code, one a line.")),
         QStringLiteral("X,Y")},
        worksheetOptions(words),
    };
    addInOrder(parser, options);
    return options;
}

// Qt's window options, let through to Qt and listed only by --help-all.
void addQtWindowOptions(QCommandLineParser& parser) {
    // The parser reports an option it does not know as an error, so these must be registered
    // although the program does not describe them. The value name makes the parser take the next
    // word as the option's value: in -platform xcb, xcb would otherwise be left over as a
    // positional argument.
    for (const char* name : qt_window_options::WithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // These take no value, so a word after -reverse is read on its own.
    for (const char* name : qt_window_options::Flags) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

// Sets up the parser but parses nothing; the options returned are the keys for asking it about the
// command line after a parse. The word mode matters for reading: with it -print is the option
// print, not the letters p, r, i, n and t.
ProgramOptions prepareParser(QCommandLineParser& parser, const Translation& words) {
    // Qt's window options are single-dash words (-platform xcb); so are ours then (-print).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const ProgramOptions options = addOptions(parser, words);
    addQtWindowOptions(parser);
    return options;
}

// Works on Qt's finished text line by line: it swaps the usage line and the options heading,
// leaves the lines between and after as Qt laid them out, and for --help-all adds the names hidden
// from the list.
QString helpText(const QCommandLineParser& parser, const Translation& words) {
    // A split gives at least one element, even for an empty text, so first() below has a line to
    // replace.
    QStringList lines = parser.helpText().split(u'\n');
    // The whole line goes, including the program name Qt put there; program::Name stands in its
    // place.
    lines.first() =
        words.text(CommandLineContext, translatable("CommandLine", "Usage: %1"))
            .arg(QString::fromStdString(std::string(program::Name)) + u' ' +
                 words.text(CommandLineContext, translatable("CommandLine", "[options]")));
    // Matches a line that is exactly this heading, not one that merely contains the word. If there
    // is none the result is -1 and the text stays as it is; index 0 is the usage line just
    // replaced.
    const qsizetype optionsHeading = lines.indexOf(QStringLiteral("Options:"));
    if (optionsHeading > 0) {
        lines[optionsHeading] =
            words.text(CommandLineContext, translatable("CommandLine", "Options:"));
    }
    QString text = lines.join(u'\n');
    // isSet answers for a command line already parsed, so the list appears only if the parser has
    // run before this call.
    if (parser.isSet(QStringLiteral("help-all"))) {
        QStringList names;
        for (const char* name : qt_window_options::WithValue) {
            names.append(QLatin1String(name));
        }
        for (const char* name : qt_window_options::Flags) {
            names.append(QLatin1String(name));
        }
        // The join puts a dash before each name but the first, which gets its own: -platform,
        // -platformpluginpath and so on, with the flags after the options that take a value.
        text += u'\n' +
                words
                    .text(CommandLineContext,
                          translatable("CommandLine",
                                       "Qt's options for the window, passed on to Qt: %1"))
                    .arg(u'-' + names.join(QStringLiteral(", -"))) +
                u'\n';
    }
    return text;
}

} // namespace velmora
