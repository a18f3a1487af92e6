// Pasted and dropped text in the boxes: what is refused and what the error box says.

#include "search/messages.h"
#include "tests/support/expected_pages.h"
#include "tests/support/running_program.h"
#include "tests/support/table_picture.h"
#include "tests/support/window_test_case.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

using namespace velmora;
using velmora::testing::closeMessageBoxDuring;
using velmora::testing::firstDifference;
using velmora::testing::Program;
namespace expected = velmora::testing::expected;

namespace {

// Checks what the boxes do with text that didn't come from typing: how much of it they keep, and
// how GO reports what is no number. Each case pastes into both boxes after a first page is shown,
// clicks GO, reads the error box while closing it, and then checks that the table and boxes are
// unchanged and a good pair still runs. The helper here builds the expected message from the text
// as it should be shown, which can differ from the text in the box.
QString errorBoxText(const QString& shownText) {
    return u'\'' + shownText + QStringLiteral("' is not a valid integer value.");
}

} // namespace

class WindowPasteTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void boxesRefuseDropsAndLongPastes();
    void pastedTextShowsTheConversionError_data();
    void pastedTextShowsTheConversionError();
};

void WindowPasteTest::boxesRefuseDropsAndLongPastes() {
    Program program;
    for (QLineEdit* box : {program.xBox(), program.yBox()}) {
        QVERIFY(!box->acceptDrops());
        program.pasteInto(box, QStringLiteral("1234567"));
        // A box holds four characters; a longer paste is cut to its first four, not refused whole.
        QCOMPARE(box->text(), QStringLiteral("1234"));
    }
}

void WindowPasteTest::pastedTextShowsTheConversionError_data() {
    QTest::addColumn<QString>("x");     // pasted into the X box
    QTest::addColumn<QString>("y");     // pasted into the Y box
    QTest::addColumn<QString>("xKept"); // what the X box holds after the paste
    QTest::addColumn<QString>("message");

    // Joined from pieces because in a single literal \0 followed by 2 would be read as one octal
    // escape, the character with code 2.
    const QString nulInside = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    // clang-format off
    QTest::newRow("letters in X") << "abc" << "1" << "abc" << errorBoxText("abc");
    QTest::newRow("letters in Y") << "7" << "x1" << "7" << errorBoxText("x1");
    // Both boxes are wrong, yet only one message appears, and it is about X.
    QTest::newRow("X reported first") << "a" << "b" << "a" << errorBoxText("a");
    QTest::newRow("markup stays text") << "<b>1" << "2" << "<b>1" << errorBoxText("<b>1");
    QTest::newRow("blank inside") << "1 2" << "1" << "1 2" << errorBoxText("1 2");
    QTest::newRow("non-ASCII digits") << "١٢" << "1" << "١٢" << errorBoxText("١٢");
    // The box keeps the real NUL; only the message replaces it with a visible symbol.
    QTest::newRow("NUL inside, shown as a symbol") << nulInside << "1" << nulInside << errorBoxText("1␀2");
    // Invisible or direction-changing characters are written as their code in the message, so the
    // reader can see what is wrong.
    QTest::newRow("right-to-left override named") << "\u202e12" << "1" << "\u202e12" << errorBoxText("<U+202E>12");
    QTest::newRow("zero-width space named") << "1\u200b2" << "1" << "1\u200b2" << errorBoxText("1<U+200B>2");
    QTest::newRow("paragraph separator named") << "1\u20292" << "1" << "1\u20292" << errorBoxText("1<U+2029>2");
    QTest::newRow("grapheme joiner named") << "1\u034f2" << "1" << "1\u034f2" << errorBoxText("1<U+034F>2");
    QTest::newRow("Hangul filler named") << "\u3164" << "1" << "\u3164" << errorBoxText("<U+3164>");
    // An emoji takes two UTF-16 units, so this text has 1 + 2 + 2 = 5. Cutting at four would split
    // the second emoji, so it is dropped whole and three units stay.
    QTest::newRow("emoji cut at a whole character") << "a😀😀" << "1" << "a😀" << errorBoxText("a😀");
    // Three letters leave room for one unit and the emoji needs two, so none of it is kept.
    QTest::newRow("emoji that does not fit at all") << "abc😀" << "1" << "abc" << errorBoxText("abc");
    // clang-format on
}

void WindowPasteTest::pastedTextShowsTheConversionError() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, xKept);
    QFETCH(QString, message);

    Program program;
    program.clickGo();
    const QImage tableBefore = program.tablePicture();
    program.pasteInto(program.xBox(), x);
    program.pasteInto(program.yBox(), y);
    QCOMPARE(program.xBox()->text(), xKept);

    // The error box holds up the click until it is closed, so it has to be read and closed while
    // the click is still running.
    const auto seen = closeMessageBoxDuring([&] { program.clickGo(); });
    // Ends the test here if no box was seen, since the lines below read its contents.
    QVERIFY(seen.has_value());
    QCOMPARE(seen->title, QStringLiteral("Velmora"));
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    // As rich text, the <b> in the markup case would be taken as a tag and vanish from the
    // message.
    QCOMPARE(seen->format, Qt::PlainText);

    // The window carries on unchanged, and a good pair runs again.
    QCOMPARE(program.xBox()->text(), xKept);
    QCOMPARE(program.yBox()->text(), y);
    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    QCOMPARE(firstDifference(program.tablePicture(), tableBefore), velmora::testing::NoDifference);
    program.typeInto(program.xBox(), QStringLiteral("2"));
    program.typeInto(program.yBox(), QStringLiteral("1"));
    program.clickGo();
    QCOMPARE(program.rows()[0], expected::FirstPageRow1);
}

QTEST_MAIN(WindowPasteTest)
#include "window_paste_test.moc"
