// Long use of the real window: GO after GO, resets and pasted bad text between them. Run under
// AddressSanitizer in the suite, and the short session under valgrind's memcheck.

#include "search/messages.h"
#include "tests/support/row_check.h"
#include "tests/support/running_program.h"
#include "window/main/application_setup.h"

#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

// One session of `presses` GO presses; returns the first thing that went wrong, or "".
QString runSession(int presses) {
    const QStringList badTexts{"abc", "-", "1 2", "<b>", "٣", "+-1", " 7", "é"};
    Program program;
    QString pair[2] = {QStringLiteral("2"), QStringLiteral("1")};
    for (int press = 1; press <= presses; ++press) {
        if (press % 50 == 0) {
            program.clickReset();
            if (program.rows() != velmora::testing::TableRows{}) {
                return QStringLiteral("reset left rows");
            }
        }
        if (press % 7 == 0) {
            const QString bad = badTexts[press / 7 % badTexts.size()];
            QLineEdit* box = press % 2 ? program.xBox() : program.yBox();
            program.pasteInto(box, bad);
            if (!velmora::testing::closeMessageBoxDuring([&] { program.clickGo(); })) {
                return QStringLiteral("no error box for ") + bad;
            }
            if (program.messageLine()->text() == QString::fromUtf8(BusyMessage)) {
                return QStringLiteral("a run started from bad text");
            }
            // Type the pair back, as a person would after the error.
            program.typeInto(program.xBox(), pair[0]);
            program.typeInto(program.yBox(), pair[1]);
        }
        program.clickGo();
        pair[0] = program.xBox()->text();
        pair[1] = program.yBox()->text();
        const int x = pair[0].toInt();
        const int y = pair[1].toInt();
        if (!(2 <= x && x <= 9999 && 1 <= y && y < x)) {
            return QStringLiteral("boxes hold (%1, %2)").arg(pair[0], pair[1]);
        }
        for (const RowTexts& cells : program.rows()) {
            if (const auto problem = velmora::testing::rowProblem(cells)) {
                return QString::fromStdString(*problem);
            }
        }
    }
    return {};
}

} // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }
    void hundredsOfPresses() { QCOMPARE(runSession(400), QString()); }
    void shortScriptedSession() { QCOMPARE(runSession(30), QString()); }
};

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
