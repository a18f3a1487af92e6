// The pages the command line prints, run as a separate process with no display at all: their
// lines, their end, and how they reach a pipe, a slow reader, a full disk and a spreadsheet.

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "search/pair_order.h"
#include "tests/support/expected_pages.h"
#include "tests/support/primitive_pairs.h"
#include "tests/support/program_run.h"
#include "tests/support/running_program.h"
#include "window/main/application_setup.h"

#include <QElapsedTimer>
#include <QTest>
#include <thread>

// Shells, /dev/full and non-blocking pipes: the tests of writing to them are for POSIX systems.
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program itself. posix_spawn is given it below, so the child
// runs in the test's own environment.
extern char** environ;
#endif

using namespace velmora;
using namespace velmora::testing;
namespace expected = velmora::testing::expected;

namespace {

// The macro must expand to a plain string literal, since QStringLiteral works on literals only;
// the path is therefore fixed when the test is built.
QString velmoraProgram() {
    return QStringLiteral(VELMORA_PROGRAM);
}

// How many lines the pages from (9999, firstY) to the limit print.
int triplesFrom9999(std::uint32_t firstY) {
    int count = 0;
    for (std::uint32_t y = firstY; y < MaxX; ++y) {
        count += velmora::testing::hasCoprimeLegs(MaxX, y) ? 1 : 0;
    }
    return count;
}

} // namespace

// Qt Test runs initTestCase first, and calls a slot ending in _data to fill the table for the slot
// of the same name. The guard around the POSIX slots must match the one around their definitions.
class PrintedPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void printedPages_data();
    void printedPages();
#ifdef Q_OS_UNIX
    void pipeToHeadEndsAtOnce();
    void fullDiskIsReported();
    void slowNonBlockingReaderGetsEveryLine();
#endif
    void csvIsTheTsvWithCommas();
    void threePagesAreThreeGoPresses();
    void manyPagesAreTheSearchsPages_data();
    void manyPagesAreTheSearchsPages();
};

// Values are streamed by position, so each row must give them in the order and with the types of
// the columns added here.
void PrintedPagesTest::printedPages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("lineCount"); // on standard output
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<QString>("errors"); // all of standard error

    const QString page1Start = printedLine(expected::FirstPageRow1);
    const QString page1End = printedLine(expected::FirstPageRow34);
    const QString last = printedLine(expected::LastPairRow);
    const QString corrected =
        QStringLiteral("velmora: the pair was corrected: the pages start at ");
    // clang-format off
    QTest::newRow("first page") << QStringList{"--print"} << 34 << page1Start << page1End << "pause.... next: 13,7\n";
    QTest::newRow("single-dash option") << QStringList{"-print"} << 34 << page1Start << page1End << "pause.... next: 13,7\n";
    // 13,7 is the pair the first page names as next, so following the message continues with no
    // gap and no repeated line.
    QTest::newRow("second page from the pair shown") << QStringList{"--print", "--from", "13,7"} << 34 << printedLine(expected::SecondPageRow1) << firstPrintedLineFrom({18, 13}) << "pause.... next: 18,14\n";
    // However many pages "all" takes, standard error holds one closing line for the whole run.
    QTest::newRow("to the limit, naming no next pair") << QStringList{"--print", "--from", "9999,9886", "--pages", "all"} << triplesFrom9999(9886) << firstPrintedLineFrom({9999, 9886}) << last << "upper limit reached\n";
    // Five pages are asked for, but the limit ends the run after its single remaining line.
    QTest::newRow("last pair again") << QStringList{"--print", "--from", "9999,9998", "--pages", "5"} << 1 << last << last << "upper limit reached\n";
    // y must stay below x, so 5,5 becomes 5,4. Its line follows from that pair: 25 - 16 = 9, 2 * 5
    // * 4 = 40 and 25 + 16 = 41. The correction comes before the closing line on standard error.
    QTest::newRow("y corrected") << QStringList{"--print", "--from", "5,5"} << 34 << "5\t4\t9\t40\t41\t12.68" << firstPrintedLineFrom({14, 3}) << corrected + "5,4\npause.... next: 14,4\n";
    QTest::newRow("both corrected") << QStringList{"--print", "--from", "0,0"} << 34 << page1Start << page1End << corrected + "2,1\npause.... next: 13,7\n";
    // Only x is brought down to 9999; the y of 2 is still below it and is kept.
    QTest::newRow("x beyond the limit") << QStringList{"--print", "--from", "12345,2", "--pages", "all"} << triplesFrom9999(2) << firstPrintedLineFrom({9999, 2}) << last << corrected + "9999,2\nupper limit reached\n";
    // The empty x becomes 2, and the y of 3, no longer below it, becomes 1.
    QTest::newRow("empty x") << QStringList{"--print", "--from", ",3"} << 34 << page1Start << page1End << corrected + "2,1\npause.... next: 13,7\n";
    QTest::newRow("blanks around the comma") << QStringList{"--print", "--from", "13 ,\t 7"} << 34 << printedLine(expected::SecondPageRow1) << firstPrintedLineFrom({18, 13}) << "pause.... next: 18,14\n";
    // The digits are read as decimal: 0013 is 13, not octal 11, and no correction is reported.
    QTest::newRow("leading zeros") << QStringList{"--print", "--from", "0013,07"} << 34 << printedLine(expected::SecondPageRow1) << firstPrintedLineFrom({18, 13}) << "pause.... next: 18,14\n";
    // clang-format on
}

void PrintedPagesTest::printedPages() {
    QFETCH(QStringList, arguments);
    QFETCH(int, lineCount);
    QFETCH(QString, firstLine);
    QFETCH(QString, lastLine);
    QFETCH(QString, errors);

    const ProgramRun result = runProgram(velmoraProgram(), arguments);
    QCOMPARE(result.exitCode, 0);
    // Comes before front() and back(): a failed QCOMPARE leaves the function, so an empty list
    // never reaches them.
    QCOMPARE(result.lines.size(), lineCount);
    QCOMPARE(result.lines.front(), firstLine);
    QCOMPARE(result.lines.back(), lastLine);
    QCOMPARE(result.errors, errors);
}

#ifdef Q_OS_UNIX
void PrintedPagesTest::pipeToHeadEndsAtOnce() {
    QElapsedTimer timer;
    timer.start();
    // After -c and its script, the shell takes the next argument as $0, so the program's path
    // needs no escaping inside the script. $? is the status of head, the last command of the
    // pipeline.
    const ProgramRun result = runProgram(
        QStringLiteral("/bin/sh"),
        {"-c", QStringLiteral("\"$0\" --print --pages all | head -n 3; echo \"status $?\""),
         velmoraProgram()});
    QCOMPARE(
        result.lines,
        (QStringList{printedLine(expected::FirstPageRow1), printedLine(expected::FirstPageRow2),
                     printedLine(expected::FirstPageRow3), QStringLiteral("status 0")}));
    // Neither a write error nor the closing "pause...." line may appear once the reader has gone.
    QCOMPARE(result.errors, QString());
    // The whole run takes seconds; a reader that has gone ends it long before.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void PrintedPagesTest::fullDiskIsReported() {
    // Every write to /dev/full fails as if the disk had no space left. The script's only command
    // is the program, so the shell's exit code is the program's.
    const ProgramRun result = runProgram(
        QStringLiteral("/bin/sh"),
        {"-c", QStringLiteral("\"$0\" --print --pages 9 > /dev/full"), velmoraProgram()});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.errors.startsWith(QStringLiteral("velmora: cannot write the pages: ")),
             qPrintable(result.errors));
    // One newline means the error stands alone, with no closing "pause...." line after it.
    QCOMPARE(result.errors.count(u'\n'), 1);
}

void PrintedPagesTest::slowNonBlockingReaderGetsEveryLine() {
    // A pipe whose writing end is non-blocking, as some shells and programs hand it on, read
    // slowly: the program must wait for room rather than stop half-way through a line.
    int ends[2] = {-1, -1};
    QVERIFY(::pipe(ends) == 0);
    // The flag is added to those already set. It belongs to the open pipe end rather than to the
    // descriptor, so the copy made for the child's standard output is non-blocking too.
    QVERIFY(::fcntl(ends[1], F_SETFL, ::fcntl(ends[1], F_GETFL) | O_NONBLOCK) == 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in the order added, before the program starts.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Must outlive the posix_spawn call, as the argument array points into its buffer.
    const QByteArray program = velmoraProgram().toLocal8Bit();
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>("--print"),
                               const_cast<char*>("--pages"), const_cast<char*>("200"), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ);
    // The parent's writing end has to be closed before the reading loop: read() returns 0 only
    // when no writing end is left open, so the loop would otherwise never finish.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    // posix_spawn returns the error number itself, 0 for success.
    QCOMPARE(spawned, 0);

    QByteArray output;
    char buffer[4096];
    // Ends at 0, when the child has closed its output, or at -1 on an error. With 4096 bytes at
    // most per 500 microseconds, it takes no more than about 8 MB a second.
    for (ssize_t count = 0; (count = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, count);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    ::close(ends[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // More than a Linux pipe holds by default, so the output cannot all have waited in the pipe at
    // once.
    QVERIFY(output.size() > 65536);
    QVERIFY(output.endsWith('\n'));
    QCOMPARE(output.count('\n'), 200 * RowCount);
}

#endif

// CSV for a spreadsheet: the heading, then the TSV lines with commas, every line ended by CR LF.
void PrintedPagesTest::csvIsTheTsvWithCommas() {
    const ProgramRun tsv =
        runProgram(velmoraProgram(), {"--print", "--from", "13,7", "--pages", "2"});
    const ProgramRun csv = runProgram(
        velmoraProgram(), {"--print", "--from", "13,7", "--pages", "2", "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    QStringList expectedLines{QStringLiteral("X,Y,a,b,c,angle\r")};
    // Taken by value because replace() changes the line in place. The CR stays in the expected
    // text, since only the LF separates lines.
    for (QString line : tsv.lines) {
        expectedLines.append(line.replace(u'\t', u',') + u'\r');
    }
    QCOMPARE(csv.lines, expectedLines);
    // The format affects standard output alone; the closing message is the same.
    QCOMPARE(csv.errors, tsv.errors);
    const ProgramRun explicitTsv = runProgram(
        velmoraProgram(), {"--print", "--from", "13,7", "--pages", "2", "--format", "tsv"});
    QCOMPARE(explicitTsv.lines, tsv.lines);
}

// Compares the command line with the window: rows are collected after each press, before the next
// one moves on, and the two boxes then hold the pair the printed message must name.
void PrintedPagesTest::threePagesAreThreeGoPresses() {
    const ProgramRun printed = runProgram(velmoraProgram(), {"--print", "--pages", "3"});
    QCOMPARE(printed.exitCode, 0);

    QStringList shown;
    Program program;
    for (int press = 0; press < 3; ++press) {
        program.clickGo();
        for (const RowTexts& cells : program.rows()) {
            shown.append(printedLine(cells));
        }
    }
    QCOMPARE(printed.lines, shown);
    QCOMPARE(printed.errors, QStringLiteral("pause.... next: %1,%2\n")
                                 .arg(program.xBox()->text(), program.yBox()->text()));
}

// Many pages, printed a block of pairs at a time on several threads, are the search's pages one
// after another: every line, and where the next page would start.
void PrintedPagesTest::manyPagesAreTheSearchsPages_data() {
    // The page count is text, as it may be "all".
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("pages");
    // clang-format off
    QTest::newRow("a thousand pages from the start") << 2 << 1 << "1000";
    QTest::newRow("from the middle of an x") << 700 << 350 << "777";
    QTest::newRow("ending inside a block") << 5000 << 4999 << "2001";
    QTest::newRow("to the limit") << 9000 << 3 << "all";
    // The count does not fit in 32 bits; the limit ends the run long before it is reached.
    QTest::newRow("more pages than there are") << 9900 << 9 << "99999999999";
    // clang-format on
}

// Builds the expected lines one page at a time with runPage, each page starting at the pair the
// last one left in next, then compares them with a single run of the program.
void PrintedPagesTest::manyPagesAreTheSearchsPages() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, pages);

    QStringList expectedLines;
    GeneratorPair from{std::uint32_t(x), std::uint32_t(y)};
    // -1 stands for no page limit, leaving LimitReached as the only way out of the loop.
    const long long pageCount = pages == QLatin1String("all") ? -1 : pages.toLongLong();
    // Declared outside the loop because the last page's end and next decide the expected message.
    Page page;
    for (long long count = 0; pageCount < 0 || count < pageCount; ++count) {
        page = runPage(from);
        for (const TripleRow& row : page.rows()) {
            expectedLines.append(printedLine(formatRow(row)));
        }
        from = page.next;
        // Checked after the rows are added, so the lines of the last page are kept.
        if (page.end == PageEnd::LimitReached) {
            break;
        }
    }
    const QString expectedEnd =
        page.end == PageEnd::LimitReached
            ? QStringLiteral("upper limit reached\n")
            : QStringLiteral("pause.... next: %1,%2\n").arg(page.next.x).arg(page.next.y);

    const ProgramRun result =
        runProgram(velmoraProgram(),
                   {"--print", "--from", QStringLiteral("%1,%2").arg(x).arg(y), "--pages", pages});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.size(), expectedLines.size());
    QCOMPARE(result.lines, expectedLines);
    QCOMPARE(result.errors, expectedEnd);
}

QTEST_MAIN(PrintedPagesTest)
#include "printed_pages_test.moc"
