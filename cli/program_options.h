#pragma once

#include "translations/translation.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <vector>

namespace velmora {

// The program's own options, and Qt's help and version options, described in the user's
// language.
struct ProgramOptions {
    QCommandLineOption helpAll;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption print;
    QCommandLineOption from;
    QCommandLineOption pages;
    // --side, --hypotenuse, --leg, --perimeter, --area and --inradius, as AllMeasures.
    std::vector<QCommandLineOption> measures;
    QCommandLineOption multiples;
    QCommandLineOption format;
    QCommandLineOption zoom;
    QCommandLineOption language;
    // --worksheet and the options that go with it, in WorksheetOptionNames' order.
    QCommandLineOption worksheet;
    std::vector<QCommandLineOption> worksheetOptions;
};

// The options that go with --worksheet.
enum class WorksheetOption {
    Output,
    Blank,
    Random,
    Shuffle,
    Rows,
    SheetVersion,
    Versions,
    Order,
    Site
};

// Qt's parser with the program's options (described in the language of words) and Qt's window
// options (let through to Qt and listed only by --help-all).
[[nodiscard]] ProgramOptions prepareParser(QCommandLineParser& parser, const Translation& words);

// Qt's help text in the user's language: Qt's parser lays it out, but before there is an
// application it says its own words ("Usage:", "Options:") in English.
[[nodiscard]] QString helpText(const QCommandLineParser& parser, const Translation& words);

} // namespace velmora
