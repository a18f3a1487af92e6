// Typing into the real window: the boxes' key filter, the buttons' keys and the Tab order.

#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/main/application_setup.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <vector>

using namespace velmora;
using velmora::testing::Program;
using velmora::testing::TableRows;

namespace {

// One key press as a keyboard layout delivers it: the key code, the modifiers and the text it
// would insert.
struct KeyStroke {
    // Held as an int because a row can give 0, for text that arrives without a key code; keyFilter
    // casts it to Qt::Key when it sends the stroke.
    int key;
    Qt::KeyboardModifiers modifiers;
    // Set apart from the key code, since the two can disagree: some rows send a digit key with
    // text that is no ASCII digit.
    QString text;
};

using KeyStrokes = QList<KeyStroke>;

} // namespace

// QTest keeps its data cells as meta types. Declaring the element is enough, because Qt derives
// the type of a QList of it. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(KeyStroke)

class WindowKeysTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    // QTest pairs this slot with keyFilter by the _data suffix: it fills the table, then keyFilter
    // runs once for each row with a fresh Program.
    void keyFilter_data();
    void keyFilter();
    void shiftDeleteCutsTheSelection();
    void spaceAndEnterPressAFocusedButton_data();
    void spaceAndEnterPressAFocusedButton();
    void inputMethodCommitsOnlyDigits();
    void tabOrderCyclesThroughBoxesAndButtons();
};

// Where before and after are equal, the stroke must change nothing. The paste rows count on the
// "99" that keyFilter puts on the clipboard.
void WindowKeysTest::keyFilter_data() {
    QTest::addColumn<QString>("before"); // the X box's text, with the cursor at its end
    QTest::addColumn<KeyStrokes>("keys");
    QTest::addColumn<QString>("after");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    // clang-format off
    QTest::newRow("digit") << "12" << KeyStrokes{{Qt::Key_7, none, "7"}} << "127";
    QTest::newRow("keypad digit") << "12" << KeyStrokes{{Qt::Key_5, keypad, "5"}} << "125";
    QTest::newRow("backspace") << "12" << KeyStrokes{{Qt::Key_Backspace, none, "\b"}} << "1";
    QTest::newRow("letter") << "12" << KeyStrokes{{Qt::Key_A, none, "a"}} << "12";
    QTest::newRow("capital letter") << "12" << KeyStrokes{{Qt::Key_Z, shift, "Z"}} << "12";
    QTest::newRow("minus") << "12" << KeyStrokes{{Qt::Key_Minus, none, "-"}} << "12";
    QTest::newRow("plus") << "12" << KeyStrokes{{Qt::Key_Plus, shift, "+"}} << "12";
    QTest::newRow("point") << "12" << KeyStrokes{{Qt::Key_Period, none, "."}} << "12";
    QTest::newRow("blank") << "12" << KeyStrokes{{Qt::Key_Space, none, " "}} << "12";
    // Enter must also start no search: keyFilter checks the message line and the table after every
    // row.
    QTest::newRow("enter") << "12" << KeyStrokes{{Qt::Key_Return, none, "\r"}} << "12";
    QTest::newRow("keypad enter") << "12" << KeyStrokes{{Qt::Key_Enter, keypad, "\r"}} << "12";
    QTest::newRow("non-ASCII letter") << "12" << KeyStrokes{{Qt::Key_Eacute, none, "é"}} << "12";
    QTest::newRow("text without a key code") << "12" << KeyStrokes{{0, none, "٣"}} << "12";
    // In this row and the next four the key code is a digit's but the text is not 0 to 9.
    // Filtering by key code would let them in, and so would QChar::isDigit for all but the
    // superscript.
    QTest::newRow("Arabic-Indic digit on a digit key") << "12" << KeyStrokes{{Qt::Key_3, none, "٣"}} << "12";
    QTest::newRow("Eastern Arabic digit on a digit key") << "12" << KeyStrokes{{Qt::Key_4, none, "۴"}} << "12";
    QTest::newRow("fullwidth digit on a digit key") << "12" << KeyStrokes{{Qt::Key_3, none, "３"}} << "12";
    QTest::newRow("Devanagari digit on a keypad key") << "12" << KeyStrokes{{Qt::Key_5, keypad, "५"}} << "12";
    QTest::newRow("superscript two on a digit key") << "12" << KeyStrokes{{Qt::Key_2, shift, "²"}} << "12";
    // Text 0x16 is the control character for Ctrl+V. With "99" on the clipboard, a paste would
    // show as "1299".
    QTest::newRow("ctrl+v pastes nothing") << "12" << KeyStrokes{{Qt::Key_V, ctrl, "\x16"}} << "12";
    QTest::newRow("ctrl+v as the test library types it") << "12" << KeyStrokes{{Qt::Key_V, ctrl, "v"}} << "12";
    QTest::newRow("ctrl+x cuts nothing") << "12" << KeyStrokes{{Qt::Key_X, ctrl, "\x18"}} << "12";
    QTest::newRow("ctrl+z undoes nothing") << "12" << KeyStrokes{{Qt::Key_Z, ctrl, "\x1a"}} << "12";
    QTest::newRow("ctrl+digit") << "12" << KeyStrokes{{Qt::Key_3, ctrl, ""}} << "12";
    // A line edit left to itself can take this as deleting the whole word, which would empty the
    // box.
    QTest::newRow("ctrl+backspace") << "12" << KeyStrokes{{Qt::Key_Backspace, ctrl, "\x7f"}} << "12";
    // The one row that pastes: 12 and the clipboard's 99 make 1299, which just fills the box's
    // four characters.
    QTest::newRow("shift+insert pastes") << "12" << KeyStrokes{{Qt::Key_Insert, shift, ""}} << "1299";
    QTest::newRow("delete at the end") << "12" << KeyStrokes{{Qt::Key_Delete, none, ""}} << "12";
    // Left puts the cursor between 1 and 2, so Backspace removes the 1 and leaves "2".
    QTest::newRow("left then backspace") << "12" << KeyStrokes{{Qt::Key_Left, none, ""}, {Qt::Key_Backspace, none, "\b"}} << "2";
    QTest::newRow("home then digit") << "12" << KeyStrokes{{Qt::Key_Home, none, ""}, {Qt::Key_9, none, "9"}} << "912";
    // A browser on Android names the key in its text.
    QTest::newRow("backspace named") << "12" << KeyStrokes{{Qt::Key_Backspace, none, "Backspace"}} << "1";
    // Home moves the cursor before the 1 and Delete removes it, leaving "2". Both work although
    // their text consists of letters.
    QTest::newRow("home named then delete named") << "12" << KeyStrokes{{Qt::Key_Home, none, "Home"}, {Qt::Key_Delete, none, "Delete"}} << "2";
    // The name counts only when it belongs to the key pressed; here they differ, so nothing is
    // deleted.
    QTest::newRow("backspace with another key's name") << "12" << KeyStrokes{{Qt::Key_Backspace, none, "Home"}} << "12";
    QTest::newRow("unknown key with text") << "12" << KeyStrokes{{Qt::Key_unknown, none, "a"}} << "12";
    // The box is full at four characters, so even a valid digit is refused.
    QTest::newRow("fifth digit") << "1234" << KeyStrokes{{Qt::Key_5, none, "5"}} << "1234";
    // clang-format on
}

void WindowKeysTest::keyFilter() {
    QFETCH(QString, before);
    QFETCH(KeyStrokes, keys);
    QFETCH(QString, after);

    Program program;
    QLineEdit* box = program.xBox();
    program.typeInto(box, before);
    // Known clipboard contents make a paste visible, whichever row runs.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));

    for (const KeyStroke& stroke : keys) {
        // sendKeyEvent takes the text as given, where keyClick would derive it from the key code
        // and could not send a mismatched pair.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(stroke.key), stroke.text, stroke.modifiers);
    }
    QCOMPARE(box->text(), after);
    QCOMPARE(program.messageLine()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.rows(), TableRows{});
}

void WindowKeysTest::shiftDeleteCutsTheSelection() {
    Program program;
    QLineEdit* box = program.xBox();
    program.typeInto(box, QStringLiteral("12"));
    // From the cursor at the end, Shift+Home selects back to the start, so both digits are
    // selected.
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(), Qt::ShiftModifier);
    // The clipboard tells a cut from a plain delete, which would leave the box just as empty.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    QCOMPARE(box->text(), QString());
}

void WindowKeysTest::spaceAndEnterPressAFocusedButton_data() {
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    // clang-format on
}

// The order matters: the window starts with the same message that reset brings back, so the second
// half proves something only because GO has changed it to "pause....".
void WindowKeysTest::spaceAndEnterPressAFocusedButton() {
    QFETCH(int, key);
    Program program;
    program.goButton()->setFocus();
    QTest::keyClick(program.goButton(), Qt::Key(key));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));

    program.resetButton()->setFocus();
    QTest::keyClick(program.resetButton(), Qt::Key(key));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.rows(), TableRows{});
}

void WindowKeysTest::inputMethodCommitsOnlyDigits() {
    Program program;
    QLineEdit* box = program.yBox();
    // The Y box starts with "1"; it has to be empty for the commits below to give exactly "13" and
    // "134".
    program.typeInto(box, QString());
    box->setFocus();

    QInputMethodEvent commit;
    // Committed text arrives without key presses, so it needs its own filtering. A mixed commit is
    // not refused whole: the 1 and the 3 stay, while the letters and the Arabic-Indic digit go.
    commit.setCommitString(QStringLiteral("a1é٢3"));
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("13"));

    QInputMethodEvent digitsOnly;
    digitsOnly.setCommitString(QStringLiteral("4"));
    QCoreApplication::sendEvent(box, &digitsOnly);
    QCOMPARE(box->text(), QStringLiteral("134"));
}

void WindowKeysTest::tabOrderCyclesThroughBoxesAndButtons() {
    Program program;
    // X stands at both ends, so that walking the list also checks the step that closes the cycle.
    const std::vector<QWidget*> order{program.xBox(), program.goButton(), program.resetButton(),
                                      program.yBox(), program.xBox()};
    program.xBox()->setFocus();
    for (std::size_t step = 1; step < order.size(); ++step) {
        // The key goes to whatever has the focus now, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[step]);
    }
    for (std::size_t step = order.size() - 1; step > 0; --step) {
        // Shift+Tab reaches a widget as Key_Backtab. The walk starts on X, where the forward loop
        // ended, and goes by Y, reset and GO back to X.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[step - 1]);
    }
    QCOMPARE(program.messageLine()->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
