#include "cli/command_line.h"

#include "cli/program_options.h"
#include "cli/qt_window_options.h"
#include "cli/worksheet_request.h"
#include "cli/zoom_option.h"
#include "printing/command_line_messages.h"
#include "printing/print_options.h"
#include "printing/printed_pages.h"
#include "search/measure_search.h"
#include "system/arguments.h"
#include "system/error_lines.h"
#include "system/output.h"
#include "system/program_identity.h"
#include "text/visible_text.h"
#include "translations/program_language.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

namespace {

constexpr int UsageErrorStatus = 2;

Phrase multiplesHint() {
    return withHelpHint(commandLinePhrase(translatable(
        "CommandLine",
        "--multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius")));
}

// An option's name as the command line writes it: "--side".
std::string optionName(std::string_view name) {
    return "--" + std::string(name);
}

// An argument as Qt text. Qt's plain conversion drops a byte order mark at the start, which would
// let a value through with an invisible character before it.
QString argumentText(const std::string& argument) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(argument.data(), static_cast<qsizetype>(argument.size())));
}

// Letters, digits and the separators of "pt-BR", "pt_BR.UTF-8" and "sr@latin": a code, not text
// that a message would show as something else.
bool looksLikeLanguageCode(const QString& code) {
    static const QRegularExpression shape(
        QStringLiteral("^[A-Za-z]{1,8}([-_.@][A-Za-z0-9]{1,8}){0,3}$"));
    return shape.match(code).hasMatch();
}

// The measure options that are set, as (measure, option).
std::vector<std::pair<Measure, const QCommandLineOption*>>
setMeasures(const QCommandLineParser& parser, const ProgramOptions& options) {
    std::vector<std::pair<Measure, const QCommandLineOption*>> set;
    for (std::size_t index = 0; index < AllMeasures.size(); ++index) {
        if (parser.isSet(options.measures[index])) {
            set.emplace_back(AllMeasures[index], &options.measures[index]);
        }
    }
    return set;
}

// The first of the program's options that take one value and were given it more than once
// (Qt would quietly take the last), or nothing.
const QCommandLineOption* givenTwice(const QCommandLineParser& parser,
                                     const ProgramOptions& options) {
    std::vector<const QCommandLineOption*> singleValued{&options.from,     &options.pages,
                                                        &options.format,   &options.zoom,
                                                        &options.language, &options.worksheet};
    for (const QCommandLineOption& measure : options.measures) {
        singleValued.push_back(&measure);
    }
    for (const QCommandLineOption& companion : options.worksheetOptions) {
        if (!companion.valueName().isEmpty()) {
            singleValued.push_back(&companion);
        }
    }
    for (const QCommandLineOption* option : singleValued) {
        if (parser.values(*option).size() > 1) {
            return option;
        }
    }
    return nullptr;
}

// The language asked for with --language, when it is given once and looks like a code.
std::optional<QString> askedLanguage(const QCommandLineParser& parser,
                                     const ProgramOptions& options) {
    const QStringList values = parser.values(options.language);
    if (values.size() != 1 || !looksLikeLanguageCode(values.front())) {
        return std::nullopt;
    }
    return values.front();
}

// A value for one of Qt's window options that would show as something else, or change a
// terminal, when Qt quotes it in a message of its own: the refusal, or nothing.
std::optional<Phrase> unshowableQtOptionValue(const QCommandLineParser& parser) {
    for (const char* name : qt_window_options::WithValue) {
        for (const QString& value : parser.values(QLatin1String(name))) {
            if (std::string text = value.toStdString(); visibleText(text) != text) {
                return commandLinePhrase(
                    translatable("CommandLine",
                                 "-%1 takes a value without control or invisible characters: '%2'"),
                    {std::string(name), std::move(text)});
            }
        }
    }
    return std::nullopt;
}

// --language CODE: the code, nothing when it is not given, or why it is refused.
Expected<std::optional<std::string>> readLanguage(const QCommandLineParser& parser,
                                                  const ProgramOptions& options) {
    if (!parser.isSet(options.language)) {
        return std::optional<std::string>();
    }
    const QString code = parser.value(options.language);
    if (!looksLikeLanguageCode(code)) {
        return Failure{withHelpHint(commandLinePhrase(
            translatable("CommandLine", "--language takes a code such as de or pt_BR")))};
    }
    return std::optional(code.toStdString());
}

// Without --print: how the window opens.
CommandLineRequest readWindowOptions(const QCommandLineParser& parser,
                                     const ProgramOptions& options) {
    if (parser.isSet(options.from) || parser.isSet(options.pages) || parser.isSet(options.format)) {
        return UsageError{withHelpHint(commandLinePhrase(
            translatable("CommandLine", "--from, --pages and --format go with --print")))};
    }
    if (parser.isSet(options.multiples)) {
        return UsageError{multiplesHint()};
    }
    // Qt reads its own options again and quotes them in its messages: refuse what it would
    // pass on raw to a terminal.
    if (const auto refused = unshowableQtOptionValue(parser)) {
        return UsageError{withHelpHint(*refused)};
    }
    OpenWindow window;
    if (parser.isSet(options.zoom)) {
        const Expected<int> percent = readZoomPercent(parser.value(options.zoom).toStdString());
        if (!percent) {
            return UsageError{percent.failure()};
        }
        window.zoomPercent = *percent;
    }
    const Expected<std::optional<std::string>> language = readLanguage(parser, options);
    if (!language) {
        return UsageError{language.failure()};
    }
    window.language = *language;
    return window;
}

// With --print: the triples with a side, or the pages asked for.
// A search by the measure an option asks for, with its value; it lists triples, not pages.
CommandLineRequest readMeasureRequest(const QCommandLineParser& parser,
                                      const ProgramOptions& options,
                                      std::pair<Measure, const QCommandLineOption*> asked,
                                      RowFormat format) {
    const auto [measure, option] = asked;
    const std::string name = optionName(measureName(measure));
    if (parser.isSet(options.from) || parser.isSet(options.pages)) {
        return UsageError{withHelpHint(commandLinePhrase(
            translatable("CommandLine",
                         "%1 lists triples, not pages: it takes no --from or --pages"),
            {name}))};
    }
    const Expected<std::uint64_t> value =
        readMeasureValue(measure, parser.value(*option).toStdString());
    if (!value) {
        return UsageError{withHelpHint(commandLinePhrase(translatable("CommandLine", "%1 takes %2"),
                                                         {name, value.failure()}))};
    }
    return MeasureRequest{measure, *value, parser.isSet(options.multiples), format};
}

// Pages to print: from the pair --from names, as many as --pages asks for.
CommandLineRequest readPageRequest(const QCommandLineParser& parser, const ProgramOptions& options,
                                   RowFormat format) {
    PrintRequest request;
    request.format = format;
    if (parser.isSet(options.from)) {
        const Expected<PairEntry> start = readStartPair(parser.value(options.from).toStdString());
        if (!start) {
            return UsageError{start.failure()};
        }
        request.start = *start;
    }
    if (parser.isSet(options.pages)) {
        const Expected<long long> count = readPageCount(parser.value(options.pages).toStdString());
        if (!count) {
            return UsageError{count.failure()};
        }
        request.pages = *count;
    }
    return request;
}

CommandLineRequest readPrintOptions(const QCommandLineParser& parser,
                                    const ProgramOptions& options) {
    // --language is for what the program says, here as in the window; the zoom only for the
    // window.
    if (const Expected<std::optional<std::string>> language = readLanguage(parser, options);
        !language) {
        return UsageError{language.failure()};
    }
    if (parser.isSet(options.zoom)) {
        return UsageError{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "%1 is for the window, not --print"),
                              {optionName(options.zoom.names().front().toStdString())}))};
    }
    std::optional<RowFormat> format;
    if (parser.isSet(options.format)) {
        const Expected<RowFormat> read = readRowFormat(parser.value(options.format).toStdString());
        if (!read) {
            return UsageError{read.failure()};
        }
        format = *read;
    }
    const auto measures = setMeasures(parser, options);
    if (measures.size() > 1) {
        return UsageError{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "%1 and %2 cannot be asked for at once"),
                              {optionName(measureName(measures[0].first)),
                               optionName(measureName(measures[1].first))}))};
    }
    if (!measures.empty()) {
        return readMeasureRequest(parser, options, measures.front(),
                                  format.value_or(RowFormat::Tsv));
    }
    if (parser.isSet(options.multiples)) {
        return UsageError{multiplesHint()};
    }
    return readPageRequest(parser, options, format.value_or(RowFormat::Tsv));
}

// Help and version go to standard output; a failure to write them is an error like any other.
int showInformation(const ShowInformation& information, const SayPhrase& say) {
    const WriteResult result = writeAll(Stream::Output, information.text);
    if (result.outcome == WriteResult::Outcome::Failed) {
        const std::string_view pattern =
            information.what == ShowInformation::What::Help
                ? translatable("CommandLine", "cannot write the help: %1")
                : translatable("CommandLine", "cannot write the version: %1");
        printErrorLine(programMessage(say(commandLinePhrase(pattern, {result.reason}))));
        return 1;
    }
    return 0;
}

// The exit status of a request that ends the program, or nothing for the window.
std::optional<int> carryOut(const CommandLineRequest& request, const SayPhrase& say) {
    return std::visit(
        [&say](const auto& what) -> std::optional<int> {
            using Request = std::decay_t<decltype(what)>;
            if constexpr (std::is_same_v<Request, UsageError>) {
                printErrorLine(programMessage(say(what.message)));
                return UsageErrorStatus;
            } else if constexpr (std::is_same_v<Request, ShowInformation>) {
                return showInformation(what, say);
            } else if constexpr (std::is_same_v<Request, MeasureRequest>) {
                return printTriplesWithMeasure(what, say);
            } else if constexpr (std::is_same_v<Request, PrintRequest>) {
                return printPages(what, say);
            } else if constexpr (std::is_same_v<Request, WorksheetRequest>) {
                return std::nullopt; // written by the window's half, with Qt Gui
            } else {
                if (what.language && !speaksLanguage(QString::fromStdString(*what.language))) {
                    printErrorLine(programMessage(say(commandLinePhrase(
                        translatable("CommandLine",
                                     "no translation into '%1': the window speaks English"),
                        {*what.language}))));
                }
                return std::nullopt;
            }
        },
        request);
}

// Parses the arguments (the program's name first, as UTF-8); a usage error, or nothing.
std::optional<UsageError> parseArguments(QCommandLineParser& parser,
                                         const std::vector<std::string>& arguments) {
    QStringList texts;
    for (const std::string& argument : arguments) {
        // Qt would turn the bytes into U+FFFD and quote something else than was given.
        if (!isUtf8(argument)) {
            return UsageError{withHelpHint(commandLinePhrase(
                translatable("CommandLine", "an argument is not UTF-8 text: '%1'"), {argument}))};
        }
        texts.append(argumentText(argument));
    }
    if (!parser.parse(texts)) {
        // Qt's own words: in English, as there is no application yet to translate them.
        return UsageError{withHelpHint(formulaLine(parser.errorText().toStdString()))};
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> languageAskedFor(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    const ProgramOptions options = prepareParser(parser, Translation());
    if (parseArguments(parser, arguments)) {
        return std::nullopt;
    }
    return askedLanguage(parser, options);
}

CommandLineRequest readCommandLine(const std::vector<std::string>& arguments,
                                   const Translation& words) {
    QCommandLineParser parser;
    const ProgramOptions options = prepareParser(parser, words);
    if (auto error = parseArguments(parser, arguments)) {
        return *std::move(error);
    }
    if (parser.isSet(options.help) || parser.isSet(options.helpAll)) {
        return ShowInformation{helpText(parser, words).toStdString(), ShowInformation::What::Help};
    }
    if (parser.isSet(options.version)) {
        return ShowInformation{std::string(program::Name) + " " + std::string(program::Version) +
                                   "\n",
                               ShowInformation::What::Version};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError{
            withHelpHint(commandLinePhrase(translatable("CommandLine", "unexpected argument '%1'"),
                                           {parser.positionalArguments().front().toStdString()}))};
    }
    if (const QCommandLineOption* twice = givenTwice(parser, options)) {
        return UsageError{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "%1 is given more than once"),
                              {optionName(twice->names().front().toStdString())}))};
    }
    if (parser.isSet(options.worksheet)) {
        const Expected<WorksheetRequest> worksheet = readWorksheetRequest(parser, options);
        if (!worksheet) {
            return UsageError{worksheet.failure()};
        }
        if (const Expected<std::optional<std::string>> language = readLanguage(parser, options);
            !language) {
            return UsageError{language.failure()};
        }
        return *worksheet;
    }
    if (const std::optional<std::string> alone = worksheetCompanionAlone(parser, options)) {
        return UsageError{withHelpHint(
            commandLinePhrase(translatable("CommandLine", "%1 goes with --worksheet"), {*alone}))};
    }
    // A measure prints on its own: it has no meaning for the window.
    if (!parser.isSet(options.print) && setMeasures(parser, options).empty()) {
        return readWindowOptions(parser, options);
    }
    return readPrintOptions(parser, options);
}

CommandLineOutcome runCommandLine(int argc, char** argv) {
    // The command line speaks the language --language asks for, or the desktop's; what it prints
    // as data stays as it is.
    const std::vector<std::string> arguments = programArguments(argc, argv);
    const LanguageChoice language = chooseLanguage(languageAskedFor(arguments), desktopLanguages());
    const Translation words(language.language);
    const CommandLineRequest request = readCommandLine(arguments, words);
    const SayPhrase say = [&words](const Phrase& phrase) { return words.said(phrase); };
    const bool forTheWindow = std::holds_alternative<OpenWindow>(request);
    if (language.askedIsUnknown && !forTheWindow && !std::holds_alternative<UsageError>(request)) {
        printErrorLine(programMessage(say(commandLinePhrase(
            translatable("CommandLine", "no translation into '%1': its messages stay in English"),
            {languageAskedFor(arguments).value_or(QString()).toStdString()}))));
    }
    CommandLineOutcome outcome;
    outcome.exitStatus = carryOut(request, say);
    if (const auto* window = std::get_if<OpenWindow>(&request)) {
        outcome.zoomPercent = window->zoomPercent;
        outcome.language = window->language;
    }
    if (const auto* worksheet = std::get_if<WorksheetRequest>(&request)) {
        outcome.worksheet = *worksheet;
        if (!language.askedIsUnknown) {
            if (const auto asked = languageAskedFor(arguments)) {
                outcome.language = asked->toStdString();
            }
        }
    }
    return outcome;
}

} // namespace velmora
