// The program's command line, run as a separate process with no display at all: help, version,
// the triples with a side, usage errors and Qt's own options. The pages it prints have a test of
// their own.

#include "search/generator_pair.h"
#include "search/page_run.h"
#include "tests/support/program_run.h"
#include "translations/program_language.h"
#include "window/main/application_setup.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
using namespace velmora::testing;

namespace {

// VELMORA_PROGRAM has to be defined by the build as a string literal, since QStringLiteral accepts
// nothing else.
QString velmoraProgram() {
    return QStringLiteral(VELMORA_PROGRAM);
}

} // namespace

// Lets the pairs travel through QtTest's data columns, which hold their values as QVariant. The
// macro has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(velmora::GeneratorPair)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void information_data();
    void information();
    void triplesWithASide_data();
    void triplesWithASide();
    void triplesWithASideAndMultiples_data();
    void triplesWithASideAndMultiples();
    void triplesByAMeasure_data();
    void triplesByAMeasure();
    void usageErrors_data();
    void usageErrors();
    void qtWindowOptionsReachQt();
    void aWorksheetIsWrittenWithItsCodes_data();
    void aWorksheetIsWrittenWithItsCodes();
    void aWorksheetThatCannotBeWrittenIsSaid();
    void brailleInALanguageWithoutItIsRefused();
    void anUnknownLanguageIsSaidOnceAndTheWindowSpeaksEnglish();
#ifdef Q_OS_UNIX
    void theLanguageAskedForIsSpokenByTheCommandLine_data();
    void theLanguageAskedForIsSpokenByTheCommandLine();
    void aCountIsSaidInTheFormItTakesInTheLanguage_data();
    void aCountIsSaidInTheFormItTakesInTheLanguage();
    void argumentsThatAreNotUtf8AreRefused_data();
    void argumentsThatAreNotUtf8AreRefused();
    void informationThatCannotBeWrittenIsAnError_data();
    void informationThatCannotBeWrittenIsAnError();
    void speaksTheDesktopsLanguageButPrintsDataAsItIs_data();
    void speaksTheDesktopsLanguageButPrintsDataAsItIs();
#endif
};

void CommandLineTest::information_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine"); // of standard output
    // clang-format off
    QTest::newRow("help") << QStringList{"--help"} << "Usage: velmora [options]";
    QTest::newRow("short help") << QStringList{"-h"} << "Usage: velmora [options]";
    QTest::newRow("help with Qt's options") << QStringList{"--help-all"} << "Usage: velmora [options]";
    QTest::newRow("version") << QStringList{"--version"} << "velmora 1.0.0";
    // clang-format on
}

// Information that was asked for is a success: exit code 0, text on standard output and not a word
// on standard error.
void CommandLineTest::information() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const ProgramRun result = runProgram(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 0);
    // value(0) gives an empty string when nothing was printed, so a silent program fails the
    // comparison instead of stopping the test on an index out of range.
    QCOMPARE(result.lines.value(0), firstLine);
    QCOMPARE(result.errors, QString());
}

// The rows name pairs instead of printed lines, and triplesWithASide turns them into lines. Notes
// go to standard error, so the exact text there is checked apart from the triples.
void CommandLineTest::triplesWithASide_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QList<GeneratorPair>>("pairs"); // of the triples printed, in order
    QTest::addColumn<QString>("errors");             // all of standard error
    // clang-format off
    QTest::newRow("hypotenuse and odd leg of 65") << "65" << QList<GeneratorPair>{{7, 4}, {8, 1}, {9, 4}, {33, 32}} << "4 triples with a side of 65\n";
    // 4² - 3² = 7 is the odd leg of 7, 24, 25; as a prime that is 3 more than a multiple of 4, 7
    // is no hypotenuse.
    QTest::newRow("odd leg only") << "7" << QList<GeneratorPair>{{4, 3}} << "1 triple with a side of 7\n";
    QTest::newRow("even leg only") << "4" << QList<GeneratorPair>{{2, 1}} << "1 triple with a side of 4\n";
    // 6 is even but no multiple of 4. Finding nothing is still an answer, not an error, and the
    // note gives the rule that excludes the number.
    QTest::newRow("no triple") << "6" << QList<GeneratorPair>{} << "no primitive triple has a side of 6: a side is odd, or a multiple of 4\n";
    // The zeros are dropped in the note as well: 5 is the hypotenuse of 3, 4, 5 from (2, 1) and
    // the odd leg of 5, 12, 13 from (3, 2).
    QTest::newRow("leading zeros") << "0005" << QList<GeneratorPair>{{2, 1}, {3, 2}} << "2 triples with a side of 5\n";
    // 76² + 65² and 100² + 1² make 10001 a hypotenuse twice; 105² - 32² and 5001² - 5000² make it
    // an odd leg twice. The triples come in order of x.
    QTest::newRow("every kind of side") << "10001" << QList<GeneratorPair>{{76, 65}, {100, 1}, {105, 32}, {5001, 5000}} << "4 triples with a side of 10001\n";
    // 110² + 89² = 20021 is listed as a hypotenuse. As an odd leg the number needs x + y = 20021
    // with x - y = 1, so x = 10011, which is past the listed range and only counted.
    QTest::newRow("a triple beyond x = 9999 too") << "20021" << QList<GeneratorPair>{{110, 89}} << "1 triple with a side of 20021\n1 more triple with a side of 20021 has x above 9999 and is not listed\n";
    QTest::newRow("a prime leg only beyond x = 9999") << "20011" << QList<GeneratorPair>{} << "no primitive triple with x up to 9999 has a side of 20011\n1 more triple with a side of 20011 has x above 9999 and is not listed\n";
    // As the even leg 2xy it needs xy = 500000 with no common factor, which leaves (15625, 32) and
    // (500000, 1), both past 9999.
    QTest::newRow("two only beyond x = 9999") << "1000000" << QList<GeneratorPair>{} << "no primitive triple with x up to 9999 has a side of 1000000\n2 more triples with a side of 1000000 have x above 9999 and are not listed\n";
    // clang-format on
}

// Here whole lines are given, because with --multiples a seventh column follows the angle: k, the
// factor by which the pair's primitive triple is multiplied. The first row finds 10 twice, as
// twice the hypotenuse 5 and as twice the odd leg 5.
void CommandLineTest::triplesWithASideAndMultiples_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("errors");
    // clang-format off
    QTest::newRow("no primitive triple, two multiples") << "10" << QStringList{"2\t1\t6\t8\t10\t36.87\t2", "3\t2\t10\t24\t26\t22.62\t2"} << "2 triples with a side of 10, multiples of primitive ones included\n";
    // Both primitive triples have k = 1 and come in order of x; then follow 3 × (3, 4, 5) and 4 ×
    // (3, 4, 5), where 12 is first the longer and then the shorter leg.
    QTest::newRow("primitive first, then by k") << "12" << QStringList{"3\t2\t5\t12\t13\t22.62\t1", "6\t1\t35\t12\t37\t71.075\t1", "2\t1\t9\t12\t15\t36.87\t3", "2\t1\t12\t16\t20\t36.87\t4"} << "4 triples with a side of 12, multiples of primitive ones included\n";
    QTest::newRow("none at all") << "2" << QStringList{} << "no triple has a side of 2\n";
    // The number is odd and only its odd-leg triple remains, with x = 50002 and y = 50001. The
    // wording differs from the one without --multiples, as it speaks of multiples of a triple
    // beyond the range.
    QTest::newRow("a prime leg only beyond x = 9999") << "100003" << QStringList{} << "no multiple of a primitive triple with x up to 9999 has a side of 100003\n1 more triple with a side of 100003 is a multiple of a triple with x above 9999 and not listed\n";
    // clang-format on
}

void CommandLineTest::triplesWithASideAndMultiples() {
    QFETCH(QString, side);
    QFETCH(QStringList, lines);
    QFETCH(QString, errors);
    const ProgramRun result = runProgram(velmoraProgram(), {"--side", side, "--multiples"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.errors, errors);
}

void CommandLineTest::triplesByAMeasure_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("errors");
    // clang-format off
    QTest::newRow("perimeter") << QStringList{"--perimeter", "30"} << QStringList{"3\t2\t5\t12\t13\t22.62"} << "1 triple with a perimeter of 30\n";
    QTest::newRow("odd perimeter") << QStringList{"--perimeter", "31"} << QStringList{} << "no primitive triple has a perimeter of 31: a perimeter 2x(x + y) is even\n";
    QTest::newRow("area as CSV") << QStringList{"--area", "30", "--format", "csv"} << QStringList{"X,Y,a,b,c,angle\r", "3,2,5,12,13,22.62\r"} << "1 triple with an area of 30\n";
    QTest::newRow("area with multiples") << QStringList{"--area", "24", "--multiples"} << QStringList{"2\t1\t6\t8\t10\t36.87\t2"} << "1 triple with an area of 24, multiples of primitive ones included\n";
    QTest::newRow("hypotenuse") << QStringList{"--hypotenuse", "65"} << QStringList{"7\t4\t33\t56\t65\t30.51", "8\t1\t63\t16\t65\t75.75"} << "2 triples with a hypotenuse of 65\n";
    QTest::newRow("no hypotenuse") << QStringList{"--hypotenuse", "21"} << QStringList{} << "no primitive triple has a hypotenuse of 21: a hypotenuse x\u00b2 + y\u00b2 has only prime factors of the form 4k + 1, and 21 has 3\n";
    QTest::newRow("leg as CSV with multiples") << QStringList{"--leg", "6", "--multiples", "--format", "csv", "--print"} << QStringList{"X,Y,a,b,c,angle,k\r", "2,1,6,8,10,36.87,2\r"} << "1 triple with a leg of 6, multiples of primitive ones included\n";
    QTest::newRow("inradius far beyond the range") << QStringList{"--inradius", "999999999989"} << QStringList{} << "no primitive triple with x up to 9999 has an inradius of 999999999989\n2 more triples with an inradius of 999999999989 have x above 9999 and are not listed\n";
    // clang-format on
}

void CommandLineTest::triplesByAMeasure() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QFETCH(QString, errors);
    const ProgramRun result = runProgram(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.errors, errors);
}

// The expected line of each pair comes from firstPrintedLineFrom, so a row checks which triples
// are found and in what order, not how a line is laid out.
void CommandLineTest::triplesWithASide() {
    QFETCH(QString, side);
    QFETCH(QList<GeneratorPair>, pairs);
    QFETCH(QString, errors);

    QStringList expectedLines;
    for (const GeneratorPair pair : pairs) {
        expectedLines.append(firstPrintedLineFrom(pair));
    }
    // --side prints with or without --print.
    for (const QStringList& arguments :
         {QStringList{"--print", "--side", side}, {"--side", side}}) {
        const ProgramRun result = runProgram(velmoraProgram(), arguments);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines, expectedLines);
        QCOMPARE(result.errors, errors);
    }
}

void CommandLineTest::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the one line on standard error, without its line end

    const QString help = QStringLiteral(" (see velmora --help)");
    // Qt drops a byte order mark at the start of UTF-8 it converts, so it is added as a character.
    const QString byteOrderMark(QChar(0xFEFF));
    // clang-format off
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "velmora: Unknown option 'bogus'." + help;
    QTest::newRow("stray argument") << QStringList{"pages"} << "velmora: unexpected argument 'pages'" + help;
    QTest::newRow("letters in x") << QStringList{"--print", "--from", "ab,1"} << "velmora: 'ab' is not a valid integer value.";
    QTest::newRow("letters in y") << QStringList{"--print", "--from", "7,ab"} << "velmora: 'ab' is not a valid integer value.";
    QTest::newRow("no comma") << QStringList{"--print", "--from", "7"} << "velmora: --from takes a pair X,Y" + help;
    QTest::newRow("no pages") << QStringList{"--print", "--pages", "0"} << "velmora: --pages takes a number of pages from 1, or all" + help;
    QTest::newRow("pages not a number") << QStringList{"--print", "--pages", "some"} << "velmora: --pages takes a number of pages from 1, or all" + help;
    QTest::newRow("pages with a sign") << QStringList{"--print", "--pages", "-3"} << "velmora: --pages takes a number of pages from 1, or all" + help;
    QTest::newRow("from without print") << QStringList{"--from", "3,2"} << "velmora: --from, --pages and --format go with --print" + help;
    QTest::newRow("pages without print") << QStringList{"--pages", "2"} << "velmora: --from, --pages and --format go with --print" + help;
    QTest::newRow("side with pages") << QStringList{"--print", "--side", "5", "--pages", "2"} << "velmora: --side lists triples, not pages: it takes no --from or --pages" + help;
    QTest::newRow("side zero") << QStringList{"--print", "--side", "0"} << "velmora: --side takes a number from 1 to 1000000000000" + help;
    QTest::newRow("side past the largest") << QStringList{"--print", "--side", "1000000000001"} << "velmora: --side takes a number from 1 to 1000000000000" + help;
    QTest::newRow("side not a number") << QStringList{"--print", "--side", "6O"} << "velmora: --side takes a number from 1 to 1000000000000" + help;
    QTest::newRow("Qt's platform with a terminal's controls") << QStringList{"-platform", "x\x1b]0;pwn\x07\ny"} << "velmora: -platform takes a value without control or invisible characters: 'x<U+001B>]0;pwn<U+0007><U+000A>y'" + help;
    QTest::newRow("Qt's style with a line end") << QStringList{"-style", "fusion\r\n"} << "velmora: -style takes a value without control or invisible characters: 'fusion<U+000D><U+000A>'" + help;
    QTest::newRow("Qt's plugin with a direction mark") << QStringList{"--plugin", "a\u202eb"} << "velmora: -plugin takes a value without control or invisible characters: 'a<U+202E>b'" + help;
    QTest::newRow("format without print") << QStringList{"--format", "csv"} << "velmora: --from, --pages and --format go with --print" + help;
    QTest::newRow("an unknown format") << QStringList{"--print", "--format", "xls"} << "velmora: --format takes csv or tsv" + help;
    QTest::newRow("two measures") << QStringList{"--area", "30", "--side", "5"} << "velmora: --side and --area cannot be asked for at once" + help;
    QTest::newRow("perimeter with from") << QStringList{"--perimeter", "30", "--from", "3,2"} << "velmora: --perimeter lists triples, not pages: it takes no --from or --pages" + help;
    QTest::newRow("area past the largest") << QStringList{"--area", "1000000000000000001"} << "velmora: --area takes a number from 1 to 1000000000000000000" + help;
    QTest::newRow("inradius with a sign") << QStringList{"--inradius", "+2"} << "velmora: --inradius takes a number from 1 to 1000000000000" + help;
    QTest::newRow("multiples alone") << QStringList{"--multiples"} << "velmora: --multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius" + help;
    QTest::newRow("multiples with pages") << QStringList{"--print", "--multiples"} << "velmora: --multiples goes with --side, --hypotenuse, --leg, --perimeter, --area or --inradius" + help;
    QTest::newRow("zoom below 33") << QStringList{"--zoom", "32"} << "velmora: --zoom takes a percentage from 33 to 300" + help;
    QTest::newRow("zoom above 300") << QStringList{"--zoom", "301%"} << "velmora: --zoom takes a percentage from 33 to 300" + help;
    QTest::newRow("zoom as a fraction") << QStringList{"--zoom", "1.5"} << "velmora: --zoom takes a percentage from 33 to 300" + help;
    QTest::newRow("zoom with print") << QStringList{"--print", "--zoom", "200"} << "velmora: --zoom is for the window, not --print" + help;
    QTest::newRow("a measure given twice") << QStringList{"--side", "5", "--side", "6"} << "velmora: --side is given more than once" + help;
    QTest::newRow("a measure given twice, once with =") << QStringList{"--area=30", "--area", "30"} << "velmora: --area is given more than once" + help;
    QTest::newRow("format given twice") << QStringList{"--print", "--format", "csv", "--format", "tsv"} << "velmora: --format is given more than once" + help;
    QTest::newRow("pages given twice") << QStringList{"--print", "--pages", "2", "--pages", "3"} << "velmora: --pages is given more than once" + help;
    QTest::newRow("from given twice") << QStringList{"--print", "--from", "3,2", "--from", "5,2"} << "velmora: --from is given more than once" + help;
    QTest::newRow("zoom given twice") << QStringList{"--zoom", "50", "--zoom", "200"} << "velmora: --zoom is given more than once" + help;
    QTest::newRow("language given twice") << QStringList{"--language", "de", "--language", "fr"} << "velmora: --language is given more than once" + help;
    QTest::newRow("language with print, not a code") << QStringList{"--print", "--language", "de DE"} << "velmora: --language takes a code such as de or pt_BR" + help;
    QTest::newRow("language with a space") << QStringList{"--language", "de DE"} << "velmora: --language takes a code such as de or pt_BR" + help;
    QTest::newRow("language with an escape") << QStringList{"--language", "de\x1b[2J"} << "velmora: --language takes a code such as de or pt_BR" + help;
    QTest::newRow("terminal title sequence in a value") << QStringList{"--print", "--from", "\x1b]0;x\a,1"} << "velmora: '<U+001B>]0;x<U+0007>' is not a valid integer value.";
    QTest::newRow("line break in a value") << QStringList{"--print", "--from", "1\n2,3"} << "velmora: '1<U+000A>2' is not a valid integer value.";
    QTest::newRow("line break in an option name") << QStringList{"--a\nb"} << "velmora: Unknown option 'a<U+000A>b'." + help;
    QTest::newRow("escape in a stray argument") << QStringList{"\x1b[2J"} << "velmora: unexpected argument '<U+001B>[2J'" + help;
    QTest::newRow("byte order mark before a value") << QStringList{"--print", "--from", byteOrderMark + "12,5"} << "velmora: '<U+FEFF>12' is not a valid integer value.";
    QTest::newRow("byte order mark before Qt's style") << QStringList{"-style", byteOrderMark + "fusion"} << "velmora: -style takes a value without control or invisible characters: '<U+FEFF>fusion'" + help;
    QTest::newRow("grapheme joiner in a value") << QStringList{"--print", "--from", "1\u034f2,1"} << "velmora: '1<U+034F>2' is not a valid integer value.";
    QTest::newRow("Hangul filler in a side") << QStringList{"--side", "\u3164"} << "velmora: --side takes a number from 1 to 1000000000000" + help;
    QTest::newRow("variation selector in Qt's style") << QStringList{"-style", "fusion\ufe0f"} << "velmora: -style takes a value without control or invisible characters: 'fusion<U+FE0F>'" + help;
    const QStringList sheet{"--worksheet", "13,4", "--output", "sheet.pdf"};
    QTest::newRow("worksheet without a comma") << QStringList{"--worksheet", "13", "--output", "a.pdf", "--blank", "a"} << "velmora: --worksheet takes a pair X,Y" + help;
    QTest::newRow("worksheet of letters") << QStringList{"--worksheet", "ab,4", "--output", "a.pdf", "--blank", "a"} << "velmora: 'ab' is not a valid integer value.";
    QTest::newRow("worksheet without a file") << QStringList{"--worksheet", "13,4", "--blank", "a"} << "velmora: --worksheet needs --output FILE" + help;
    QTest::newRow("worksheet with nothing blank") << sheet << "velmora: --worksheet needs --blank COLUMNS or --random COLUMNS" + help;
    QTest::newRow("blank and random") << sheet + QStringList{"--blank", "a", "--random", "b"} << "velmora: --blank and --random cannot be asked for at once" + help;
    QTest::newRow("an unknown column") << sheet + QStringList{"--blank", "a,q"} << "velmora: --blank takes columns among x, y, a, b, c and angle, such as a,c, or all" + help;
    QTest::newRow("an empty column") << sheet + QStringList{"--random", "a,,c"} << "velmora: --random takes columns among x, y, a, b, c and angle, such as a,c, or all" + help;
    QTest::newRow("a file of another kind") << QStringList{"--worksheet", "13,4", "--output", "sheet.docx", "--blank", "a"} << "velmora: --output takes a file name ending in .pdf, .csv, .html or .brf" + help;
    QTest::newRow("a file named .pdf alone") << QStringList{"--worksheet", "13,4", "--output", ".pdf", "--blank", "a"} << "velmora: --output takes a file name ending in .pdf, .csv, .html or .brf" + help;
    QTest::newRow("no rows") << sheet + QStringList{"--blank", "a", "--rows", "0"} << "velmora: --rows takes a number of rows from 1 to 34" + help;
    QTest::newRow("more rows than a page") << sheet + QStringList{"--blank", "a", "--rows", "35"} << "velmora: --rows takes a number of rows from 1 to 34" + help;
    QTest::newRow("a version of three digits") << sheet + QStringList{"--blank", "a", "--sheet-version", "999"} << "velmora: --sheet-version takes a version from 1000 to 9999" + help;
    QTest::newRow("a class set too large") << sheet + QStringList{"--random", "all", "--versions", "61"} << "velmora: --versions takes a number of sheets from 1 to 60" + help;
    QTest::newRow("an unknown order") << sheet + QStringList{"--random", "all", "--order", "both"} << "velmora: --order takes each or sheets" + help;
    QTest::newRow("a site that runs a script") << sheet + QStringList{"--blank", "a", "--site", "javascript:alert(1)"} << "velmora: --site takes a web address starting with https:// or http://" + help;
    QTest::newRow("a file given twice") << sheet + QStringList{"--blank", "a", "--output", "b.pdf"} << "velmora: --output is given more than once" + help;
    QTest::newRow("blank without a worksheet") << QStringList{"--blank", "a"} << "velmora: --blank goes with --worksheet" + help;
    QTest::newRow("shuffle without a worksheet") << QStringList{"--print", "--shuffle"} << "velmora: --shuffle goes with --worksheet" + help;
    QTest::newRow("worksheet with pages") << sheet + QStringList{"--blank", "a", "--print"} << "velmora: --worksheet and --print cannot be asked for at once" + help;
    QTest::newRow("worksheet with a side") << sheet + QStringList{"--blank", "a", "--side", "5"} << "velmora: --worksheet and --side cannot be asked for at once" + help;
    // clang-format on
}

// A usage error has its own exit code, 2, and leaves standard output empty, so a script reading
// the output never takes a message for data. Comparing all of standard error also rules out a
// second message.
void CommandLineTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const ProgramRun result = runProgram(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.errors, error + u'\n');
}

void CommandLineTest::aWorksheetIsWrittenWithItsCodes_data() {
    QTest::addColumn<QStringList>("arguments"); // after --worksheet 13,4 --output FILE
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("codes"); // on standard output
    QTest::addColumn<int>("pages");         // of the PDF, or the web page's sections
    // clang-format off
    QTest::newRow("a and angle blank") << QStringList{"--blank", "a,angle", "--sheet-version", "4821"} << "sheet.pdf" << QStringList{"13-4-4821-AD"} << 2;
    QTest::newRow("at random, shuffled, 17 rows") << QStringList{"--random", "A,b,C", "--shuffle", "--rows", "17", "--sheet-version", "3396"} << "sheet.PDF" << QStringList{"13-4-3396-RABC-S-17"} << 2;
    QTest::newRow("a class set of three") << QStringList{"--random", "all", "--shuffle", "--sheet-version", "9998", "--versions", "3", "--order", "sheets", "--site", "https://www.school.example/velmora/"} << "set.pdf" << QStringList{"13-4-9998-S", "13-4-9999-S", "13-4-1000-S"} << 6;
    QTest::newRow("as CSV") << QStringList{"--blank", "x,y", "--sheet-version", "1000"} << "sheet.csv" << QStringList{"13-4-1000-XY"} << 0;
    QTest::newRow("a set of two as a web page") << QStringList{"--blank", "c", "--sheet-version", "2000", "--versions", "2", "--language", "de"} << "set.HTML" << QStringList{"13-4-2000-C", "13-4-2001-C"} << 2;
    QTest::newRow("a set of two in braille") << QStringList{"--blank", "c", "--sheet-version", "2000", "--versions", "2", "--language", "en"} << "set.brf" << QStringList{"13-4-2000-C", "13-4-2001-C"} << 2;
    // clang-format on
}

// A teacher's script writes a sheet, a set or its CSV: the file is there, and each sheet's code
// is on standard output, one a line, for the script to keep.
void CommandLineTest::aWorksheetIsWrittenWithItsCodes() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QStringList, codes);
    QFETCH(int, pages);
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    const ProgramRun result = runProgram(
        velmoraProgram(), QStringList{"--worksheet", "13,4", "--output", path} + arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines, codes);
    QVERIFY2(!result.errors.contains(QStringLiteral("velmora:")), qPrintable(result.errors));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    if (pages == 0) {
        QVERIFY(content.startsWith("X,Y,a,b,c,angle\r\n"));
        QCOMPARE(content.count("\r\n"), RowCount + 1);
        // x and y left blank: every line starts with two empty cells.
        QCOMPARE(content.count("\r\n,,"), RowCount);
        return;
    }
    if (file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) {
        // In the language asked for, each sheet a section with its table; no answers.
        QVERIFY(content.startsWith("<!DOCTYPE html>\n<html lang=\"de\">"));
        QVERIFY(!content.contains("<strong>"));
        QCOMPARE(int(content.count("<section")), pages);
        QCOMPARE(int(content.count("<table")), pages);
        QVERIFY(content.contains("<th scope=\"col\">Winkel</th>"));
        return;
    }
    if (file.endsWith(QLatin1String(".brf"))) {
        // Braille ASCII, each sheet its heading in Unified English Braille on pages of its own.
        QVERIFY(content.startsWith(",PRIMITIVE ,PYTHAGOREAN TRIPLES FROM X\r\n"));
        QCOMPARE(int(content.count(",PRIMITIVE ,PYTHAGOREAN")), pages);
        QVERIFY(content.endsWith("\r\n\f"));
        return;
    }
    QVERIFY(content.startsWith("%PDF-"));
    // Each page is a page object of its own in the PDF Qt writes.
    QCOMPARE(int(content.count("/Type /Page\n")) + int(content.count("/Type /Page\r")) +
                 int(content.count("/Type /Page ")) + int(content.count("/Type /Page/")),
             pages);
}

// A folder that is not there: said on standard error with the file and the system's reason,
// exit status 1, nothing on standard output and no file left.
void CommandLineTest::aWorksheetThatCannotBeWrittenIsSaid() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("missing/sheet.pdf"));
    const ProgramRun result =
        runProgram(velmoraProgram(), {"--worksheet", "13,4", "--output", path, "--blank", "a"});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.lines, QStringList());
    QVERIFY2(result.errors.contains(QStringLiteral("velmora: cannot write ") + path + u':'),
             qPrintable(result.errors));
    QVERIFY(!QFile::exists(path));
}

// Spanish has no braille here: said in Spanish, exit status 1, and no file.
void CommandLineTest::brailleInALanguageWithoutItIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.brf"));
    const ProgramRun result = runProgram(velmoraProgram(), {"--worksheet", "13,4", "--output", path,
                                                            "--blank", "a", "--language", "es"});
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.lines, QStringList());
    QVERIFY2(result.errors.contains(QStringLiteral("velmora: no se puede escribir ") + path +
                                    QStringLiteral(": el braille se escribe en inglés")),
             qPrintable(result.errors));
    QVERIFY(!QFile::exists(path));
}

void CommandLineTest::qtWindowOptionsReachQt() {
    // The window's own options are Qt's: velmora passes them on instead of refusing them.
#ifdef Q_OS_UNIX
    QProcessEnvironment environment = withoutDisplay();
    // A display is named, so that the program gets as far as asking Qt for the platform.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    // Exit code 1 together with Qt's own message shows that the option got through to Qt;
    // velmora's own refusal would end with 2.
    const ProgramRun result = runProgram(velmoraProgram(), {"-platform", "bogus"}, environment);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("platform plugin \"bogus\"")),
             qPrintable(result.errors));
#else
    // Qt on Windows falls back to its one platform when asked for another and opens the window;
    // what can be seen without a window is that the options are let through.
    const ProgramRun result =
        runProgram(velmoraProgram(), {"-platform", "bogus", "-style", "fusion", "--version"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.value(0), QStringLiteral("velmora 1.0.0"));
#endif
    // Holds on every system: whatever Qt makes of the value, velmora itself must know the options.
    QVERIFY(!result.errors.contains(QStringLiteral("Unknown option")));
}

// The same unknown language is tried on the way to the window and when triples are printed, since
// the note says something different in each case. In neither case does it stop the program.
void CommandLineTest::anUnknownLanguageIsSaidOnceAndTheWindowSpeaksEnglish() {
#ifdef Q_OS_UNIX
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    // The platform named does not exist, so the run ends before a window opens. Qt's complaint
    // about it follows the note, which is why only the beginning of standard error is compared.
    const ProgramRun result =
        runProgram(velmoraProgram(), {"--language", "xx", "-platform", "bogus"}, environment);
    QCOMPARE(result.errors.count(QStringLiteral("no translation")), 1);
    QVERIFY2(result.errors.startsWith(
                 QStringLiteral("velmora: no translation into 'xx': the window speaks English\n")),
             qPrintable(result.errors));
    // Nothing of Qt's follows here, so the whole of standard error is known: first the note on the
    // language, then the count in English. The unknown language leaves the exit code at 0.
    const ProgramRun printed =
        runProgram(velmoraProgram(), {"--language", "xx", "--perimeter", "12"}, withoutDisplay());
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.errors,
             QStringLiteral("velmora: no translation into 'xx': its messages stay in English\n"
                            "1 triple with a perimeter of 12\n"));
#else
    QSKIP("Qt on Windows opens the window whatever platform is asked for");
#endif
}

#ifdef Q_OS_UNIX
// An empty column means that nothing is expected there: help writes nothing to standard error, and
// a usage error nothing to standard output.
void CommandLineTest::theLanguageAskedForIsSpokenByTheCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");  // of standard output, in German
    QTest::addColumn<QString>("firstError"); // of standard error, in German
    // clang-format off
    QTest::newRow("help") << QStringList{"--language", "de", "--help"} << "Aufruf: velmora [Optionen]" << "";
    // The language must be known before the help is written, even when it is named after --help.
    QTest::newRow("help, the language after it") << QStringList{"--help", "--language=de"} << "Aufruf: velmora [Optionen]" << "";
    // (1, 0) is no pair to start from, so the pages begin at (2, 1) and a note says so; only the
    // note is in German, the row of numbers is the usual one.
    QTest::newRow("pages") << QStringList{"--language", "de", "--print", "--from", "1,0"} << "2\t1\t3\t4\t5\t36.87" << "velmora: das Paar wurde korrigiert: die Seiten beginnen bei 2,1";
    QTest::newRow("a measure") << QStringList{"--perimeter", "12", "--language", "de"} << "2\t1\t3\t4\t5\t36.87" << "1 Tripel mit einem Umfang von 12";
    QTest::newRow("a usage error") << QStringList{"--language", "de", "--print", "--pages", "0"} << "" << "velmora: --pages nimmt eine Seitenzahl ab 1 oder all (siehe velmora --help)";
    // clang-format on
}

// --language speaks for the command line too, on a desktop in English: its help and notes are in
// that language; the printed rows stay as they are.
void CommandLineTest::theLanguageAskedForIsSpokenByTheCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QFETCH(QString, firstError);
    const ProgramRun result = runProgram(velmoraProgram(), arguments, withoutDisplay());
    // The exit code is left out here because the rows mix successful runs with a usage error.
    QCOMPARE(result.lines.value(0), firstLine);
    QCOMPARE(result.errors.split(u'\n').value(0), firstError);
}

// The numbers are chosen for the count they lead to, which the row's name gives, and not for the
// side itself.
void CommandLineTest::aCountIsSaidInTheFormItTakesInTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errors"); // all of standard error
    // Polish and Ukrainian say 1, 2 to 4 (but 12 to 14) and the rest in three forms, Ukrainian
    // 21 as 1; German in two.
    // clang-format off
    QTest::newRow("Polish, 1") << QStringList{"--language", "pl", "--side", "3"} << "1 trójka o boku 3\n";
    QTest::newRow("Polish, 2") << QStringList{"--language", "pl", "--side", "5"} << "2 trójki o boku 5\n";
    // 15 is a side of two primitive triples, 8, 15, 17 and 15, 112, 113, and of three multiples of
    // 3, 4, 5 and 5, 12, 13, which makes five.
    QTest::newRow("Polish, 5") << QStringList{"--language", "pl", "--side", "15", "--multiples"} << "5 trójek o boku 15, z wielokrotnościami trójek pierwotnych\n";
    QTest::newRow("Polish, 14") << QStringList{"--language", "pl", "--side", "60", "--multiples"} << "14 trójek o boku 60, z wielokrotnościami trójek pierwotnych\n";
    // 23 takes the form of 3 while 14 does not take the form of 4, so a rule that looked at the
    // last digit alone would fail one of the two rows.
    QTest::newRow("Polish, 23") << QStringList{"--language", "pl", "--side", "120", "--multiples"} << "23 trójki o boku 120, z wielokrotnościami trójek pierwotnych\n";
    // The second sentence has a count of its own, and its verb and adjective must agree with it as
    // well.
    QTest::newRow("Polish, 2 beyond the range") << QStringList{"--language", "pl", "--side", "1000000"} << "nie ma trójki pierwotnej z x do 9999 mającej bok 1000000\njeszcze 2 trójki o boku 1000000 mają x powyżej 9999 i nie są wypisane\n";
    QTest::newRow("Ukrainian, 21") << QStringList{"--language", "uk", "--inradius", "108", "--multiples"} << "21 трійка з радіусом вписаного кола 108, разом із кратними примітивних трійок\n";
    // The counterpart of the row with 21: 11 also ends in 1 but takes the form for many.
    QTest::newRow("Ukrainian, 11") << QStringList{"--language", "uk", "--side", "135", "--multiples"} << "11 трійок зі стороною 135, разом із кратними примітивних трійок\n";
    QTest::newRow("Ukrainian, 22") << QStringList{"--language", "uk", "--side", "168", "--multiples"} << "22 трійки зі стороною 168, разом із кратними примітивних трійок\n";
    QTest::newRow("German, 1") << QStringList{"--language", "de", "--side", "3"} << "1 Tripel mit einer Seitenlänge von 3\n";
    QTest::newRow("English, 1 beyond the range") << QStringList{"--side", "20021"} << "1 triple with a side of 20021\n1 more triple with a side of 20021 has x above 9999 and is not listed\n";
    // clang-format on
}

void CommandLineTest::aCountIsSaidInTheFormItTakesInTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, errors);
    // The environment asks for no other language, so --language alone decides, and the row without
    // it must come out in English.
    const ProgramRun result = runProgram(velmoraProgram(), arguments, withoutDisplay());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.errors, errors);
}

// Each command is run by a shell, because only there can standard output be sent to a device that
// is always full or be closed before the program starts. Both cases must be noticed, even for a
// text as short as the version.
void CommandLineTest::informationThatCannotBeWrittenIsAnError_data() {
    QTest::addColumn<QString>("command"); // $0 is the program
    QTest::addColumn<QString>("error");   // how standard error begins
    // clang-format off
    QTest::newRow("help to a full disk") << "\"$0\" --help > /dev/full" << "velmora: cannot write the help: ";
    QTest::newRow("help-all to a full disk") << "\"$0\" --help-all > /dev/full" << "velmora: cannot write the help: ";
    QTest::newRow("version to a full disk") << "\"$0\" --version > /dev/full" << "velmora: cannot write the version: ";
    QTest::newRow("version to a closed output") << "\"$0\" --version >&-" << "velmora: cannot write the version: ";
    QTest::newRow("help to a closed output") << "\"$0\" --help >&-" << "velmora: cannot write the help: ";
    // clang-format on
}

// The broken bytes are made by the shell's printf from octal codes, since a QString holds text and
// could not carry them. The doubled backslashes leave one for printf to read.
void CommandLineTest::argumentsThatAreNotUtf8AreRefused_data() {
    QTest::addColumn<QString>("command"); // $0 is the program
    QTest::addColumn<QString>("error");   // the one line on standard error, without its line end
    const QString help = QStringLiteral(" (see velmora --help)");
    // clang-format off
    QTest::newRow("byte FF in a pair") << "\"$0\" --print --from \"$(printf '1\\377,1')\"" << "velmora: an argument is not UTF-8 text: '1<0xFF>,1'" + help;
    // C0 AF is a slash spelled in two bytes where one is enough, which UTF-8 forbids; a lenient
    // decoder would let it pass.
    QTest::newRow("overlong slash in Qt's style") << "\"$0\" -style \"$(printf 'a\\300\\257')\"" << "velmora: an argument is not UTF-8 text: 'a<0xC0><0xAF>'" + help;
    // E2 82 begins a character of three bytes and the third is missing. The text goes in through
    // %s, as printf could take a format that starts with dashes for an option. The complaint is
    // about the bytes and not about an unknown option, so they are checked first.
    QTest::newRow("cut sequence as an option") << "\"$0\" \"$(printf '%s\\342\\202' --pr)\"" << "velmora: an argument is not UTF-8 text: '--pr<0xE2><0x82>'" + help;
    // clang-format on
}

void CommandLineTest::argumentsThatAreNotUtf8AreRefused() {
    QFETCH(QString, command);
    QFETCH(QString, error);
    // After -c and its command, the shell takes the next argument as $0, which is how the
    // program's path reaches the command without being quoted into it.
    const ProgramRun result =
        runProgram(QStringLiteral("/bin/sh"), {"-c", command, velmoraProgram()});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.errors, error + u'\n');
}

void CommandLineTest::informationThatCannotBeWrittenIsAnError() {
    QFETCH(QString, command);
    QFETCH(QString, error);
    const ProgramRun result =
        runProgram(QStringLiteral("/bin/sh"), {"-c", command, velmoraProgram()});
    // A failed write is not the user's mistake, so the exit code is 1 and not the 2 of a usage
    // error.
    QCOMPARE(result.exitCode, 1);
    // Only the beginning is compared, as the reason after the colon depends on how the write
    // failed.
    QVERIFY2(result.errors.startsWith(error), qPrintable(result.errors));
    // One line end means one message: the failure must not be reported a second time, for example
    // when the output is closed.
    QCOMPARE(result.errors.count(u'\n'), 1);
}

#endif

#ifdef Q_OS_UNIX
void CommandLineTest::speaksTheDesktopsLanguageButPrintsDataAsItIs_data() {
    QTest::addColumn<QString>("language");
    for (const std::string_view language : TranslatedLanguages) {
        // newRow takes a C string, and a string_view need not end in a null character, so the name
        // goes through a std::string. The rows come from the program's own list, so a language
        // added there is tested without a change here.
        QTest::newRow(std::string(language).c_str()) << QString::fromLatin1(language);
    }
}

// The help and the notes on standard error are in the user's language; the option names, the
// printed rows (TSV and CSV) and the pause line stay byte for byte as they are in English.
void CommandLineTest::speaksTheDesktopsLanguageButPrintsDataAsItIs() {
    QFETCH(QString, language);
    // Runs the same arguments twice, first as they are and then on a desktop in the given
    // language, and returns both results with the English one first.
    const auto runBoth = [&language](const QStringList& arguments) {
        return std::pair(runProgram(velmoraProgram(), arguments),
                         runProgram(velmoraProgram(), arguments, withoutDisplay(language)));
    };
    // Collects the names as a set, because a translated help may break its lines elsewhere or
    // mention an option in a different order; what counts is that none is lost, added or
    // translated.
    const auto optionNames = [](const QStringList& lines) {
        static const QRegularExpression option(QStringLiteral("--[a-z-]+"));
        QSet<QString> names;
        for (auto match = option.globalMatch(lines.join(u'\n')); match.hasNext();) {
            names.insert(match.next().captured());
        }
        return names;
    };
    const auto [englishHelp, help] = runBoth({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(!help.lines.value(0).startsWith(QStringLiteral("Usage:")),
             qPrintable(help.lines.value(0)));
    QCOMPARE(optionNames(help.lines), optionNames(englishHelp.lines));

    // Chosen to bring out different notes: a corrected pair with more than one page, a count with
    // multiples in CSV, and a perimeter that no triple can have.
    for (const QStringList& arguments :
         {QStringList{"--print", "--pages", "2", "--from", "1,0"},
          QStringList{"--side", "65", "--multiples", "--format", "csv"},
          QStringList{"--perimeter", "31"}}) {
        const auto [english, translated] = runBoth(arguments);
        QCOMPARE(translated.exitCode, english.exitCode);
        QCOMPARE(translated.lines, english.lines);
        const QStringList englishNotes = english.errors.split(u'\n');
        const QStringList notes = translated.errors.split(u'\n');
        // Must come before the loop, which reads both lists with one index; a failed QCOMPARE
        // leaves the test here.
        QCOMPARE(notes.size(), englishNotes.size());
        // The pause line is for scripts; every other note is said.
        for (qsizetype line = 0; line + 1 < notes.size(); ++line) {
            // The pause line must be equal in both runs and every other note must differ, so a
            // note that was left untranslated fails too. The loop stops before the last piece, the
            // empty one behind the final line end, which is equal in both.
            const bool forScripts = englishNotes[line].startsWith(QStringLiteral("pause...."));
            QVERIFY2((notes[line] == englishNotes[line]) == forScripts,
                     qPrintable(notes[line] + QStringLiteral(" | ") + englishNotes[line]));
        }
    }

    // The option lacks its value. The wording between the program's name and the hint at the end
    // depends on the language, so just the two ends are checked.
    const auto [englishError, error] = runBoth({QStringLiteral("--pages")});
    QCOMPARE(error.exitCode, englishError.exitCode);
    QVERIFY(error.errors.startsWith(QStringLiteral("velmora: ")));
    QVERIFY(error.errors.endsWith(QStringLiteral(" --help)\n")));
}
#endif

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
