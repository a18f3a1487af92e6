// The program's command line, run as a separate process with no display at all.

#include "search/messages.h"
#include "table/row_text.h"
#include "tests/expected_pages.h"
#include "tests/primitive_pairs.h"
#include "tests/running_program.h"
#include "window/application_setup.h"

#include <QProcess>
#include <QtTest>

using namespace velmora;
using velmora::testing::Program;
namespace expected = velmora::testing::expected;

namespace {

// A run that did not end normally keeps the initial values: exit code -1, which no test expects,
// and no lines or errors.
struct Run {
    int exitCode = -1;
    // Split at newlines, without the empty piece after the closing one, so the size is the number
    // of lines printed.
    QStringList lines; // standard output
    QString errors;    // standard error
};

// The environment of a machine without a desktop.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a platform set for the tests themselves, such as offscreen, would
    // otherwise be inherited by the program.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    return environment;
}

// Blocks until the program ends and collects both streams. The arguments go as a list, with no
// shell to split or expand them, so ",3" arrives exactly as written.
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = withoutDisplay()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // The wait is in milliseconds, two minutes, and is also false for a program that could not be
    // started. The second wait, after the kill, lets the process end before the QProcess is
    // destroyed.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // "a\nb\n" splits into "a", "b" and "", and the last is dropped. Empty output splits into one
    // empty string, so back() is valid here and the list ends up with no lines.
    if (result.lines.back().isEmpty()) {
        result.lines.removeLast();
    }
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QString velmoraProgram() {
    return QStringLiteral(VELMORA_PROGRAM);
}

// The cells joined by tabs, the form in which a printed row is compared.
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
    // y stays below x, as in every pair: from 9886 the candidates are 9886 to 9998, and those with
    // coprime legs are counted by the tests' own rule.
    for (std::uint32_t y = firstY; y < MaxX; ++y) {
        count += velmora::testing::hasCoprimeLegs(MaxX, y) ? 1 : 0;
    }
    return count;
}

} // namespace

// Qt Test runs the private slots as tests, except initTestCase, which comes first, and
// commandLines_data, whose rows each give one run of commandLines.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void commandLines_data();
    void commandLines();
    void qtWindowOptionsReachQt();
    void pipeToHeadEndsAtOnce();
    void fullDiskIsReported();
    void threePagesAreThreeGoPresses();
};

void CommandLineTest::commandLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // -1 leaves the number of lines unchecked.
    QTest::addColumn<int>("lineCount"); // on standard output
    // An empty first or last line is not checked.
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    // Unlike the line columns, an empty text here is a demand: standard error must then be empty.
    // Any other text need only occur somewhere in it.
    QTest::addColumn<QString>("errors"); // standard error holds this

    const QString page1Start = line(expected::FirstPageRow1);
    const QString page1End = line(expected::FirstPageRow34);
    const QString last = line(expected::LastPairRow);
    const QString pause = QString::fromUtf8(PageFullMessage);
    const QString limit = QString::fromUtf8(LimitReachedMessage);
    const QString corrected = QString::fromUtf8(PairCorrectedMessage);
    const QString notANumber =
        QStringLiteral("velmora: ") + QString::fromStdString(notAnIntegerMessage("ab")) + u'.';
    const int from9886 = triplesFrom9999(9886);
    // clang-format off
    QTest::newRow("help") << QStringList{"--help"} << 0 << -1 << "Usage: velmora [options]" << "" << "";
    QTest::newRow("short help") << QStringList{"-h"} << 0 << -1 << "Usage: velmora [options]" << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << 1 << "velmora 1.0.0" << "velmora 1.0.0" << "";
    // A command line that is refused gives exit code 2 and prints nothing on standard output.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << 0 << "" << "" << "Unknown option 'bogus'";
    QTest::newRow("stray argument") << QStringList{"pages"} << 2 << 0 << "" << "" << "unexpected argument 'pages'";
    QTest::newRow("first page") << QStringList{"--print"} << 0 << 34 << page1Start << page1End << pause + " next: 13,7";
    QTest::newRow("single-dash option") << QStringList{"-print"} << 0 << 34 << page1Start << page1End << pause + " next: 13,7";
    // The pair that the first page names as next is the one to pass to --from: the page then
    // starts at the second page's first row.
    QTest::newRow("second page from the pair shown") << QStringList{"--print", "--from", "13,7"} << 0 << 34 << line(expected::SecondPageRow1) << "" << pause + " next: 18,14";
    QTest::newRow("to the limit") << QStringList{"--print", "--from", "9999,9886", "--pages", "all"} << 0 << from9886 << "" << last << limit + " next: 9999,9998";
    // At the limit the next pair stays at 9999,9998. Five pages asked for from there give one
    // line, because the run stops at the limit instead of repeating the last row.
    QTest::newRow("last pair again") << QStringList{"--print", "--from", "9999,9998", "--pages", "5"} << 0 << 1 << last << last << limit + " next: 9999,9998";
    // y must be below x, so 5,5 becomes 5,4. Its row holds 25 - 16 = 9, 2 * 5 * 4 = 40, 25 + 16 =
    // 41 and the angle whose tangent is 9/40, 12.68 degrees.
    QTest::newRow("y corrected") << QStringList{"--print", "--from", "5,5"} << 0 << 34 << "5\t4\t9\t40\t41\t12.68" << "" << corrected + ": the pages start at 5,4";
    QTest::newRow("both corrected") << QStringList{"--print", "--from", "0,0"} << 0 << 34 << page1Start << page1End << corrected + ": the pages start at 2,1";
    // Only x is brought down to 9999; y is in range already and stays 2.
    QTest::newRow("x beyond the limit") << QStringList{"--print", "--from", "12345,2", "--pages", "all"} << 0 << -1 << "" << last << corrected + ": the pages start at 9999,2";
    // An empty number is corrected, not refused as letters are: x becomes 2, and y has to come
    // down from 3 to 1 to stay below it.
    QTest::newRow("empty x") << QStringList{"--print", "--from", ",3"} << 0 << 34 << page1Start << page1End << corrected + ": the pages start at 2,1";
    QTest::newRow("leading zeros") << QStringList{"--print", "--from", "0013,07"} << 0 << 34 << line(expected::SecondPageRow1) << "" << pause + " next: 18,14";
    QTest::newRow("letters in x") << QStringList{"--print", "--from", "ab,1"} << 2 << 0 << "" << "" << notANumber;
    QTest::newRow("letters in y") << QStringList{"--print", "--from", "7,ab"} << 2 << 0 << "" << "" << notANumber;
    QTest::newRow("no comma") << QStringList{"--print", "--from", "7"} << 2 << 0 << "" << "" << "--from takes a pair X,Y";
    QTest::newRow("no pages") << QStringList{"--print", "--pages", "0"} << 2 << 0 << "" << "" << "--pages takes";
    QTest::newRow("pages not a number") << QStringList{"--print", "--pages", "some"} << 2 << 0 << "" << "" << "--pages takes";
    QTest::newRow("from without print") << QStringList{"--from", "3,2"} << 2 << 0 << "" << "" << "go with --print";
    // clang-format on
}

void CommandLineTest::commandLines() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(int, lineCount);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(QString, errors);

    const Run result = run(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, exitCode);
    if (lineCount >= 0) {
        QCOMPARE(result.lines.size(), lineCount);
    }
    if (!firstLine.isEmpty()) {
        QCOMPARE(result.lines.front(), firstLine);
    }
    if (!lastLine.isEmpty()) {
        QCOMPARE(result.lines.back(), lastLine);
    }
    if (errors.isEmpty()) {
        QCOMPARE(result.errors, QString());
    } else {
        QVERIFY2(result.errors.contains(errors), qPrintable(result.errors));
        // One line for an error, and at most a note on a corrected pair before the closing line.
        QVERIFY(result.errors.endsWith(u'\n') && result.errors.count(u'\n') <= 2);
    }
}

void CommandLineTest::qtWindowOptionsReachQt() {
    // The window's own options are Qt's: velmora passes them on instead of refusing them.
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    // Qt's usual end for a missing platform plugin is an abort, which run() would give as -1. Exit
    // code 1 therefore also shows that the program ended normally.
    const Run result = run(velmoraProgram(), {"-platform", "bogus"}, environment);
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.contains(QStringLiteral("platform plugin \"bogus\"")),
             qPrintable(result.errors));
    QVERIFY(!result.errors.contains(QStringLiteral("Unknown option")));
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
    // The closed pipe must pass without a message, unlike the failed write in fullDiskIsReported.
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

// Ties the two ways of paging together: the printed lines must equal the window's rows, read after
// each press because the next press replaces them.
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
    // The boxes hold the next pair after the third press, and the closing line must name the same
    // one. The comparison is exact, so no other line may appear.
    QCOMPARE(printed.errors, QStringLiteral("%1 next: %2,%3\n")
                                 .arg(QString::fromUtf8(PageFullMessage), program.xedit()->text(),
                                      program.yedit()->text()));
}

// The class is declared in this source file, so moc's output for Q_OBJECT has to be included here,
// after the class.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
