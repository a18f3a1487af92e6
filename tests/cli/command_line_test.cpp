// The program's command line, run as a separate process with no display at all.

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "search/pair_order.h"
#include "tests/support/expected_pages.h"
#include "tests/support/primitive_pairs.h"
#include "tests/support/running_program.h"
#include "window/main/application_setup.h"

#include <QProcess>
#include <QTest>
#include <cmath>
#include <thread>

// Shells, /dev/full and non-blocking pipes: the tests of writing to them are for POSIX systems.
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

using namespace velmora;
using velmora::testing::Program;
namespace expected = velmora::testing::expected;

namespace {

struct Run {
    int exitCode = -1;
    QStringList lines; // standard output
    QString errors;    // standard error
};

// The environment of a machine without a desktop.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = withoutDisplay()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        // What went wrong, for a failure that does not come again when run by hand.
        qWarning().noquote() << "no normal exit from" << program << arguments.join(u' ')
                             << "| error" << process.error() << process.errorString() << "| state"
                             << process.state() << "| status" << process.exitStatus()
                             << "| exit code" << Qt::hex << static_cast<quint32>(process.exitCode())
                             << "| standard error" << process.readAllStandardError();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (result.lines.back().isEmpty()) {
        result.lines.removeLast();
    }
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString velmoraProgram() {
    return QStringLiteral(VELMORA_PROGRAM);
}

QString line(const RowTexts& cells) {
    QStringList texts;
    for (const std::string& text : cells) {
        texts.append(QString::fromStdString(text));
    }
    return texts.join(u'\t');
}

// How many lines the pages from (9999, firstY) to the limit print.
int triplesFrom9999(std::uint32_t firstY) {
    int count = 0;
    for (std::uint32_t y = firstY; y < MaxX; ++y) {
        count += velmora::testing::hasCoprimeLegs(MaxX, y) ? 1 : 0;
    }
    return count;
}

// The first line the pages from (x, y) print: the first pair from there on with coprime legs.
QString firstLineFrom(GeneratorPair from) {
    for (GeneratorPair pair = from;; pair = nextPair(pair)) {
        if (velmora::testing::hasCoprimeLegs(pair.x, pair.y)) {
            const std::uint32_t a = pair.x * pair.x - pair.y * pair.y;
            const std::uint32_t b = 2 * pair.x * pair.y;
            return line(formatRow({pair.x, pair.y, a, b, pair.x * pair.x + pair.y * pair.y,
                                   std::atan2(double(a), double(b))}));
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(velmora::GeneratorPair)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void information_data();
    void information();
    void printedPages_data();
    void printedPages();
    void triplesWithASide_data();
    void triplesWithASide();
    void triplesWithASideAndMultiples_data();
    void triplesWithASideAndMultiples();
    void usageErrors_data();
    void usageErrors();
    void qtWindowOptionsReachQt();
#ifdef Q_OS_UNIX
    void argumentsThatAreNotUtf8AreRefused_data();
    void argumentsThatAreNotUtf8AreRefused();
    void informationThatCannotBeWrittenIsAnError_data();
    void informationThatCannotBeWrittenIsAnError();
    void pipeToHeadEndsAtOnce();
    void fullDiskIsReported();
    void slowNonBlockingReaderGetsEveryLine();
#endif
    void csvIsTheTsvWithCommas();
    void threePagesAreThreeGoPresses();
    void manyPagesAreTheSearchsPages_data();
    void manyPagesAreTheSearchsPages();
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

void CommandLineTest::information() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run result = run(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.value(0), firstLine);
    QCOMPARE(result.errors, QString());
}

void CommandLineTest::printedPages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("lineCount"); // on standard output
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("errors"); // all of standard error

    const QString page1Start = line(expected::FirstPageRow1);
    const QString page1End = line(expected::FirstPageRow34);
    const QString last = line(expected::LastPairRow);
    const QString corrected =
        QStringLiteral("velmora: the pair was corrected: the pages start at ");
    // clang-format off
    QTest::newRow("first page") << QStringList{"--print"} << 34 << page1Start << page1End << "pause.... next: 13,7\n";
    QTest::newRow("single-dash option") << QStringList{"-print"} << 34 << page1Start << page1End << "pause.... next: 13,7\n";
    QTest::newRow("second page from the pair shown") << QStringList{"--print", "--from", "13,7"} << 34 << line(expected::SecondPageRow1) << firstLineFrom({18, 13}) << "pause.... next: 18,14\n";
    QTest::newRow("to the limit, naming no next pair") << QStringList{"--print", "--from", "9999,9886", "--pages", "all"} << triplesFrom9999(9886) << firstLineFrom({9999, 9886}) << last << "upper limit reached\n";
    QTest::newRow("last pair again") << QStringList{"--print", "--from", "9999,9998", "--pages", "5"} << 1 << last << last << "upper limit reached\n";
    QTest::newRow("y corrected") << QStringList{"--print", "--from", "5,5"} << 34 << "5\t4\t9\t40\t41\t12.68" << firstLineFrom({14, 3}) << corrected + "5,4\npause.... next: 14,4\n";
    QTest::newRow("both corrected") << QStringList{"--print", "--from", "0,0"} << 34 << page1Start << page1End << corrected + "2,1\npause.... next: 13,7\n";
    QTest::newRow("x beyond the limit") << QStringList{"--print", "--from", "12345,2", "--pages", "all"} << triplesFrom9999(2) << firstLineFrom({9999, 2}) << last << corrected + "9999,2\nupper limit reached\n";
    QTest::newRow("empty x") << QStringList{"--print", "--from", ",3"} << 34 << page1Start << page1End << corrected + "2,1\npause.... next: 13,7\n";
    QTest::newRow("blanks around the comma") << QStringList{"--print", "--from", "13 ,\t 7"} << 34 << line(expected::SecondPageRow1) << firstLineFrom({18, 13}) << "pause.... next: 18,14\n";
    QTest::newRow("leading zeros") << QStringList{"--print", "--from", "0013,07"} << 34 << line(expected::SecondPageRow1) << firstLineFrom({18, 13}) << "pause.... next: 18,14\n";
    // clang-format on
}

void CommandLineTest::printedPages() {
    QFETCH(QStringList, arguments);
    QFETCH(int, lineCount);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(QString, errors);

    const Run result = run(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.size(), lineCount);
    QCOMPARE(result.lines.front(), firstLine);
    QCOMPARE(result.lines.back(), lastLine);
    QCOMPARE(result.errors, errors);
}

void CommandLineTest::triplesWithASide_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QList<GeneratorPair>>("pairs"); // of the triples printed, in order
    QTest::addColumn<QString>("errors");             // all of standard error
    // clang-format off
    QTest::newRow("hypotenuse and odd leg of 65") << "65" << QList<GeneratorPair>{{7, 4}, {8, 1}, {9, 4}, {33, 32}} << "4 triples with a side of 65\n";
    QTest::newRow("odd leg only") << "7" << QList<GeneratorPair>{{4, 3}} << "1 triple with a side of 7\n";
    QTest::newRow("even leg only") << "4" << QList<GeneratorPair>{{2, 1}} << "1 triple with a side of 4\n";
    QTest::newRow("no triple") << "6" << QList<GeneratorPair>{} << "no primitive triple has a side of 6\n";
    QTest::newRow("leading zeros") << "0005" << QList<GeneratorPair>{{2, 1}, {3, 2}} << "2 triples with a side of 5\n";
    QTest::newRow("every kind of side") << "10001" << QList<GeneratorPair>{{76, 65}, {100, 1}, {105, 32}, {5001, 5000}} << "4 triples with a side of 10001\n";
    QTest::newRow("a triple beyond x = 9999 too") << "20021" << QList<GeneratorPair>{{110, 89}} << "1 triple with a side of 20021\n1 more triple with a side of 20021 has x above 9999 and is not listed\n";
    QTest::newRow("a prime leg only beyond x = 9999") << "20011" << QList<GeneratorPair>{} << "no primitive triple with x up to 9999 has a side of 20011\n1 more triple with a side of 20011 has x above 9999 and is not listed\n";
    QTest::newRow("two only beyond x = 9999") << "1000000" << QList<GeneratorPair>{} << "no primitive triple with x up to 9999 has a side of 1000000\n2 more triples with a side of 1000000 have x above 9999 and are not listed\n";
    // clang-format on
}

void CommandLineTest::triplesWithASideAndMultiples_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("errors");
    // clang-format off
    QTest::newRow("no primitive triple, two multiples") << "10" << QStringList{"2\t1\t6\t8\t10\t36.87\t2", "3\t2\t10\t24\t26\t22.62\t2"} << "2 triples with a side of 10, multiples of primitive ones included\n";
    QTest::newRow("primitive first, then by k") << "12" << QStringList{"3\t2\t5\t12\t13\t22.62\t1", "6\t1\t35\t12\t37\t71.075\t1", "2\t1\t9\t12\t15\t36.87\t3", "2\t1\t12\t16\t20\t36.87\t4"} << "4 triples with a side of 12, multiples of primitive ones included\n";
    QTest::newRow("none at all") << "2" << QStringList{} << "no triple has a side of 2\n";
    QTest::newRow("a prime leg only beyond x = 9999") << "100003" << QStringList{} << "no multiple of a primitive triple with x up to 9999 has a side of 100003\n1 more triple with a side of 100003 is a multiple of a triple with x above 9999 and not listed\n";
    // clang-format on
}

void CommandLineTest::triplesWithASideAndMultiples() {
    QFETCH(QString, side);
    QFETCH(QStringList, lines);
    QFETCH(QString, errors);
    const Run result = run(velmoraProgram(), {"--side", side, "--multiples"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines, lines);
    QCOMPARE(result.errors, errors);
}

void CommandLineTest::triplesWithASide() {
    QFETCH(QString, side);
    QFETCH(QList<GeneratorPair>, pairs);
    QFETCH(QString, errors);

    QStringList expectedLines;
    for (const GeneratorPair pair : pairs) {
        expectedLines.append(firstLineFrom(pair));
    }
    // --side prints with or without --print.
    for (const QStringList& arguments :
         {QStringList{"--print", "--side", side}, {"--side", side}}) {
        const Run result = run(velmoraProgram(), arguments);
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
    QTest::newRow("side with pages") << QStringList{"--print", "--side", "5", "--pages", "2"} << "velmora: --side lists triples, not pages: it takes no --from, --pages or --format" + help;
    QTest::newRow("side zero") << QStringList{"--print", "--side", "0"} << "velmora: --side takes a number from 1 to 199940005, the largest side of a triple with x up to 9999" + help;
    QTest::newRow("side past the largest") << QStringList{"--print", "--side", "199940006"} << "velmora: --side takes a number from 1 to 199940005, the largest side of a triple with x up to 9999" + help;
    QTest::newRow("side not a number") << QStringList{"--print", "--side", "6O"} << "velmora: --side takes a number from 1 to 199940005, the largest side of a triple with x up to 9999" + help;
    QTest::newRow("Qt's platform with a terminal's controls") << QStringList{"-platform", "x\x1b]0;pwn\x07\ny"} << "velmora: -platform takes a value without control or invisible characters: 'x<U+001B>]0;pwn<U+0007><U+000A>y'" + help;
    QTest::newRow("Qt's style with a line end") << QStringList{"-style", "fusion\r\n"} << "velmora: -style takes a value without control or invisible characters: 'fusion<U+000D><U+000A>'" + help;
    QTest::newRow("Qt's plugin with a direction mark") << QStringList{"--plugin", "a\u202eb"} << "velmora: -plugin takes a value without control or invisible characters: 'a<U+202E>b'" + help;
    QTest::newRow("format without print") << QStringList{"--format", "csv"} << "velmora: --from, --pages and --format go with --print" + help;
    QTest::newRow("an unknown format") << QStringList{"--print", "--format", "xls"} << "velmora: --format takes csv or tsv" + help;
    QTest::newRow("format with side") << QStringList{"--side", "5", "--format", "csv"} << "velmora: --side lists triples, not pages: it takes no --from, --pages or --format" + help;
    QTest::newRow("multiples alone") << QStringList{"--multiples"} << "velmora: --multiples goes with --side" + help;
    QTest::newRow("multiples with pages") << QStringList{"--print", "--multiples"} << "velmora: --multiples goes with --side" + help;
    QTest::newRow("zoom below 75") << QStringList{"--zoom", "74"} << "velmora: --zoom takes a percentage from 75 to 300" + help;
    QTest::newRow("zoom above 300") << QStringList{"--zoom", "301%"} << "velmora: --zoom takes a percentage from 75 to 300" + help;
    QTest::newRow("zoom as a fraction") << QStringList{"--zoom", "1.5"} << "velmora: --zoom takes a percentage from 75 to 300" + help;
    QTest::newRow("zoom with print") << QStringList{"--print", "--zoom", "200"} << "velmora: --zoom is for the window, not --print" + help;
    QTest::newRow("terminal title sequence in a value") << QStringList{"--print", "--from", "\x1b]0;x\a,1"} << "velmora: '<U+001B>]0;x<U+0007>' is not a valid integer value.";
    QTest::newRow("line break in a value") << QStringList{"--print", "--from", "1\n2,3"} << "velmora: '1<U+000A>2' is not a valid integer value.";
    QTest::newRow("line break in an option name") << QStringList{"--a\nb"} << "velmora: Unknown option 'a<U+000A>b'." + help;
    QTest::newRow("escape in a stray argument") << QStringList{"\x1b[2J"} << "velmora: unexpected argument '<U+001B>[2J'" + help;
    QTest::newRow("byte order mark before a value") << QStringList{"--print", "--from", byteOrderMark + "12,5"} << "velmora: '<U+FEFF>12' is not a valid integer value.";
    QTest::newRow("byte order mark before Qt's style") << QStringList{"-style", byteOrderMark + "fusion"} << "velmora: -style takes a value without control or invisible characters: '<U+FEFF>fusion'" + help;
    QTest::newRow("grapheme joiner in a value") << QStringList{"--print", "--from", "1\u034f2,1"} << "velmora: '1<U+034F>2' is not a valid integer value.";
    QTest::newRow("Hangul filler in a side") << QStringList{"--side", "\u3164"} << "velmora: --side takes a number from 1 to 199940005, the largest side of a triple with x up to 9999" + help;
    QTest::newRow("variation selector in Qt's style") << QStringList{"-style", "fusion\ufe0f"} << "velmora: -style takes a value without control or invisible characters: 'fusion<U+FE0F>'" + help;
    // clang-format on
}

void CommandLineTest::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    const Run result = run(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.errors, error + u'\n');
}

void CommandLineTest::qtWindowOptionsReachQt() {
    // The window's own options are Qt's: velmora passes them on instead of refusing them.
#ifdef Q_OS_UNIX
    QProcessEnvironment environment = withoutDisplay();
    // A display is named, so that the program gets as far as asking Qt for the platform.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    const Run result = run(velmoraProgram(), {"-platform", "bogus"}, environment);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("platform plugin \"bogus\"")),
             qPrintable(result.errors));
#else
    // Qt on Windows falls back to its one platform when asked for another and opens the window;
    // what can be seen without a window is that the options are let through.
    const Run result =
        run(velmoraProgram(), {"-platform", "bogus", "-style", "fusion", "--version"});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.value(0), QStringLiteral("velmora 1.0.0"));
#endif
    QVERIFY(!result.errors.contains(QStringLiteral("Unknown option")));
}

#ifdef Q_OS_UNIX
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

void CommandLineTest::argumentsThatAreNotUtf8AreRefused_data() {
    QTest::addColumn<QString>("command"); // $0 is the program
    QTest::addColumn<QString>("error");   // the one line on standard error, without its line end
    const QString help = QStringLiteral(" (see velmora --help)");
    // clang-format off
    QTest::newRow("byte FF in a pair") << "\"$0\" --print --from \"$(printf '1\\377,1')\"" << "velmora: an argument is not UTF-8 text: '1<0xFF>,1'" + help;
    QTest::newRow("overlong slash in Qt's style") << "\"$0\" -style \"$(printf 'a\\300\\257')\"" << "velmora: an argument is not UTF-8 text: 'a<0xC0><0xAF>'" + help;
    QTest::newRow("cut sequence as an option") << "\"$0\" \"$(printf '%s\\342\\202' --pr)\"" << "velmora: an argument is not UTF-8 text: '--pr<0xE2><0x82>'" + help;
    // clang-format on
}

void CommandLineTest::argumentsThatAreNotUtf8AreRefused() {
    QFETCH(QString, command);
    QFETCH(QString, error);
    const Run result = run(QStringLiteral("/bin/sh"), {"-c", command, velmoraProgram()});
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.lines, QStringList());
    QCOMPARE(result.errors, error + u'\n');
}

void CommandLineTest::informationThatCannotBeWrittenIsAnError() {
    QFETCH(QString, command);
    QFETCH(QString, error);
    const Run result = run(QStringLiteral("/bin/sh"), {"-c", command, velmoraProgram()});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.startsWith(error), qPrintable(result.errors));
    QCOMPARE(result.errors.count(u'\n'), 1);
}

void CommandLineTest::pipeToHeadEndsAtOnce() {
    QElapsedTimer timer;
    timer.start();
    const Run result =
        run(QStringLiteral("/bin/sh"),
            {"-c", QStringLiteral("\"$0\" --print --pages all | head -n 3; echo \"status $?\""),
             velmoraProgram()});
    QCOMPARE(result.lines,
             (QStringList{line(expected::FirstPageRow1), line(expected::FirstPageRow2),
                          line(expected::FirstPageRow3), QStringLiteral("status 0")}));
    QCOMPARE(result.errors, QString());
    // The whole run takes seconds; a reader that has gone ends it long before.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void CommandLineTest::fullDiskIsReported() {
    const Run result =
        run(QStringLiteral("/bin/sh"),
            {"-c", QStringLiteral("\"$0\" --print --pages 9 > /dev/full"), velmoraProgram()});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.startsWith(QStringLiteral("velmora: cannot write the pages: ")),
             qPrintable(result.errors));
    QCOMPARE(result.errors.count(u'\n'), 1);
}

void CommandLineTest::slowNonBlockingReaderGetsEveryLine() {
    // A pipe whose writing end is non-blocking, as some shells and programs hand it on, read
    // slowly: the program must wait for room rather than stop half-way through a line.
    int ends[2] = {-1, -1};
    QVERIFY(::pipe(ends) == 0);
    QVERIFY(::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK) == 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray program = velmoraProgram().toLocal8Bit();
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>("--print"),
                               const_cast<char*>("--pages"), const_cast<char*>("200"), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    QCOMPARE(spawned, 0);

    QByteArray output;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, count);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::close(ends[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(output.size() > 65536);
    QVERIFY(output.endsWith('\n'));
    QCOMPARE(output.count('\n'), 200 * RowCount);
}

#endif

// CSV for a spreadsheet: the heading, then the TSV lines with commas, every line ended by CR LF.
void CommandLineTest::csvIsTheTsvWithCommas() {
    const Run tsv = run(velmoraProgram(), {"--print", "--from", "13,7", "--pages", "2"});
    const Run csv =
        run(velmoraProgram(), {"--print", "--from", "13,7", "--pages", "2", "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    QStringList expectedLines{QStringLiteral("X,Y,a,b,c,angle\r")};
    for (QString line : tsv.lines) {
        expectedLines.append(line.replace(u'\t', u',') + u'\r');
    }
    QCOMPARE(csv.lines, expectedLines);
    QCOMPARE(csv.errors, tsv.errors);
    const Run explicitTsv =
        run(velmoraProgram(), {"--print", "--from", "13,7", "--pages", "2", "--format", "tsv"});
    QCOMPARE(explicitTsv.lines, tsv.lines);
}

void CommandLineTest::threePagesAreThreeGoPresses() {
    const Run printed = run(velmoraProgram(), {"--print", "--pages", "3"});
    QCOMPARE(printed.exitCode, 0);

    QStringList shown;
    Program program;
    for (int press = 0; press < 3; ++press) {
        program.clickGo();
        for (const RowTexts& cells : program.rows()) {
            shown.append(line(cells));
        }
    }
    QCOMPARE(printed.lines, shown);
    QCOMPARE(printed.errors, QStringLiteral("pause.... next: %1,%2\n")
                                 .arg(program.xBox()->text(), program.yBox()->text()));
}

// Many pages, printed a block of pairs at a time on several threads, are the search's pages one
// after another: every line, and where the next page would start.
void CommandLineTest::manyPagesAreTheSearchsPages_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("pages");
    // clang-format off
    QTest::newRow("a thousand pages from the start") << 2 << 1 << "1000";
    QTest::newRow("from the middle of an x") << 700 << 350 << "777";
    QTest::newRow("ending inside a block") << 5000 << 4999 << "2001";
    QTest::newRow("to the limit") << 9000 << 3 << "all";
    QTest::newRow("more pages than there are") << 9900 << 9 << "99999999999";
    // clang-format on
}

void CommandLineTest::manyPagesAreTheSearchsPages() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, pages);

    QStringList expectedLines;
    GeneratorPair from{std::uint32_t(x), std::uint32_t(y)};
    const long long pageCount = pages == QLatin1String("all") ? -1 : pages.toLongLong();
    Page page;
    for (long long count = 0; pageCount < 0 || count < pageCount; ++count) {
        page = runPage(from);
        for (const TripleRow& row : page.rows()) {
            expectedLines.append(line(formatRow(row)));
        }
        from = page.next;
        if (page.end == PageEnd::LimitReached) {
            break;
        }
    }
    const QString expectedEnd =
        page.end == PageEnd::LimitReached
            ? QStringLiteral("upper limit reached\n")
            : QStringLiteral("pause.... next: %1,%2\n").arg(page.next.x).arg(page.next.y);

    const Run result =
        run(velmoraProgram(),
            {"--print", "--from", QStringLiteral("%1,%2").arg(x).arg(y), "--pages", pages});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.size(), expectedLines.size());
    QCOMPARE(result.lines, expectedLines);
    QCOMPARE(result.errors, expectedEnd);
}

QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
