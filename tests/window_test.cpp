// The real main window on the offscreen platform, driven with clicks and keys.

#include "application_setup.h"
#include "error_box.h"
#include "program_info.h"
#include "results_table.h"
#include "running_program.h"
#include "table_picture.h"
#include "tform1.h"
#include "window_position.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QUrl>
#include <QtTest>
#include <numeric>
#include <vector>

using namespace velmora;
using velmora::testing::closeMessageBoxDuring;
using velmora::testing::expectedTable;
using velmora::testing::firstDifference;
using velmora::testing::Page;
using velmora::testing::Program;

namespace {

// Records which table rows were painted, in order.
class PaintRecorder : public QObject {
public:
    std::vector<int> paintedRows;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            if (area.height() == RowHeight + 1) {
                paintedRows.push_back(area.top() / RowHeight + 1);
            }
        }
        return false;
    }
};

// Receives the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

const RowTexts FirstRow{"2", "1", "3", "4", "5", "36.87"};

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void startsWithDefaultPairMessageFormulasAndEmptyGrid();
    void controlGeometry_data();
    void controlGeometry();
    void fontsResolveToTheirMetricTwins();

    void goWritesTheFirstPageIntoTheRightCells();
    void goPutsEachRowOnScreenAsItIsWritten();
    void goPagesOnFromTheBoxes();
    void goWithACorrectedPairLeavesTheTableAlone();
    void runEndingAtTheLimitKeepsTheRowsBelow();
    void resetBlanksEveryRowAndKeepsTheGrid();
    void rowsSurviveHidingAndShowingTheWindow();

    void keyFilter_data();
    void keyFilter();
    void spaceAndEnterPressAFocusedButton_data();
    void spaceAndEnterPressAFocusedButton();
    void inputMethodCommitsOnlyDigits();
    void boxesRefuseDropsAndLongPastes();
    void tabOrderCyclesThroughBoxesAndButtons();

    void pastedTextShowsTheConversionError_data();
    void pastedTextShowsTheConversionError();
    void closingFullStop_data();
    void closingFullStop();

    void logoOpensTheMakersAddress();
    void windowPosition_data();
    void windowPosition();
};

void WindowTest::initTestCase() {
    SetUpApplication();
}

void WindowTest::startsWithDefaultPairMessageFormulasAndEmptyGrid() {
    Program program;
    QCOMPARE(program.form.windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(program.xedit()->text(), QStringLiteral("2"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("1"));
    QCOMPARE(program.msglabel()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.control<QLabel>("Label8")->text(), QStringLiteral("a² + b² = c²"));
    QCOMPARE(program.control<QLabel>("Label9")->text(), QStringLiteral("a = x² - y²"));
    QCOMPARE(program.control<QLabel>("Label10")->text(), QStringLiteral("b = 2xy"));
    QCOMPARE(program.control<QLabel>("Label11")->text(), QStringLiteral("c = x² + y²"));
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             QPoint(-1, -1));
    QVERIFY(program.xedit()->hasFocus());
}

void WindowTest::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // width and height 0: sized to its text
    QTest::addColumn<QString>("text");

    QTest::newRow("table") << "PaintBox1" << QRect(250, 32, 600, 681) << "";
    QTest::newRow("X box") << "xedit" << QRect(16, 32, 73, 27) << "2";
    QTest::newRow("Y box") << "Yedit" << QRect(104, 32, 73, 27) << "1";
    QTest::newRow("reset") << "resetBTn" << QRect(16, 72, 75, 25) << "reset";
    QTest::newRow("GO") << "goBtn" << QRect(16, 128, 75, 25) << "GO";
    QTest::newRow("message line") << "msglabel" << QRect(8, 176, 217, 25) << "press GO   to start";
    QTest::newRow("X over box") << "Label1" << QRect(24, 16, 0, 0) << "X";
    QTest::newRow("Y over box") << "Label7" << QRect(112, 16, 0, 0) << "Y";
    QTest::newRow("formula 1") << "Label8" << QRect(8, 256, 0, 0) << "a² + b² = c²";
    QTest::newRow("formula 2") << "Label9" << QRect(8, 296, 0, 0) << "a = x² - y²";
    QTest::newRow("formula 3") << "Label10" << QRect(8, 328, 0, 0) << "b = 2xy";
    QTest::newRow("formula 4") << "Label11" << QRect(8, 360, 0, 0) << "c = x² + y²";
    QTest::newRow("heading X") << "Label2" << QRect(250, 15, 0, 0) << "X";
    QTest::newRow("heading Y") << "Label3" << QRect(350, 15, 0, 0) << "Y";
    QTest::newRow("heading a") << "Label4" << QRect(450, 15, 0, 0) << "a";
    QTest::newRow("heading b") << "Label5" << QRect(550, 15, 0, 0) << "b";
    QTest::newRow("heading c") << "Label6" << QRect(650, 15, 0, 0) << "c";
    QTest::newRow("heading angle") << "Label12" << QRect(750, 15, 0, 0) << "angle";
    QTest::newRow("logo") << "Image1" << QRect(8, 672, 79, 19) << "";
    QTest::newRow("software") << "Label13" << QRect(96, 672, 0, 0) << "software";
}

void WindowTest::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Program program;
    QCOMPARE(program.form.size(), QSize(851, 713));
    auto* control = program.form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QVERIFY(control->isVisible());
    QCOMPARE(control->pos(), geometry.topLeft());
    if (geometry.width() > 0) {
        QCOMPARE(control->size(), geometry.size());
    } else {
        // A label sized to its text shows all of it.
        QVERIFY(control->width() >= control->sizeHint().width());
        QVERIFY(control->height() >= control->sizeHint().height());
    }
    QVERIFY(program.form.rect().contains(control->geometry()));
    if (auto* label = qobject_cast<QLabel*>(control); label && !text.isEmpty()) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QCOMPARE(box->text(), text);
        QCOMPARE(box->maxLength(), 4);
    }
}

void WindowTest::fontsResolveToTheirMetricTwins() {
    Program program;
    QCOMPARE(QFontInfo(program.table()->font()).family(), QStringLiteral("Liberation Mono"));
    QCOMPARE(QFontInfo(program.table()->font()).pixelSize(), 16);
    QCOMPARE(QFontInfo(program.xedit()->font()).family(), QStringLiteral("Liberation Sans"));
    QVERIFY(program.xedit()->font().bold());
    QCOMPARE(QFontInfo(program.goBtn()->font()).pixelSize(), 15);
    QCOMPARE(program.resetBtn()->palette().color(QPalette::ButtonText), QColor(Qt::red));
    QCOMPARE(program.msglabel()->frameShadow(), QFrame::Sunken);
}

void WindowTest::goWritesTheFirstPageIntoTheRightCells() {
    Program program;
    program.clickGo();

    QCOMPARE(program.msglabel()->text(), QStringLiteral("pause...."));
    QCOMPARE(program.xedit()->text(), QStringLiteral("13"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("7"));
    const auto rows = program.rows();
    QCOMPARE(rows[0], FirstRow);
    QCOMPARE(rows[3], (RowTexts{"4", "3", "7", "24", "25", "16.26"}));
    QCOMPARE(rows[33], (RowTexts{"13", "6", "133", "156", "205", "40.45"}));
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable(rows, program.table()->font())),
             QPoint(-1, -1));
}

void WindowTest::goPutsEachRowOnScreenAsItIsWritten() {
    Program program;
    PaintRecorder recorder;
    program.table()->installEventFilter(&recorder);
    program.clickGo();

    // Every row was painted by itself during the click, in the order the search found them;
    // the event loop did not run in between, so nothing else could have painted them.
    std::vector<int> expected(RowCount);
    std::iota(expected.begin(), expected.end(), 1);
    QCOMPARE(recorder.paintedRows, expected);
}

void WindowTest::goPagesOnFromTheBoxes() {
    Program program;
    program.clickGo();
    program.clickGo();
    QCOMPARE(program.rows()[0], (RowTexts{"13", "8", "105", "208", "233", "26.785"}));
    QCOMPARE(program.xedit()->text(), QStringLiteral("18"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("14"));
}

void WindowTest::goWithACorrectedPairLeavesTheTableAlone() {
    Program program;
    program.clickGo();
    const QImage before = program.tablePicture();
    program.typeInto(program.xedit(), QStringLiteral("5"));
    program.typeInto(program.yedit(), QStringLiteral("5"));
    program.clickGo();

    QCOMPARE(program.msglabel()->text(), QStringLiteral("X,Y modified.....press GO"));
    QCOMPARE(program.xedit()->text(), QStringLiteral("5"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("4"));
    QCOMPARE(firstDifference(program.tablePicture(), before), QPoint(-1, -1));
}

void WindowTest::runEndingAtTheLimitKeepsTheRowsBelow() {
    Program program;
    program.clickGo();
    auto expectedRows = program.rows();

    program.typeInto(program.xedit(), QStringLiteral("9999"));
    program.typeInto(program.yedit(), QStringLiteral("9990"));
    program.clickGo();

    QCOMPARE(program.msglabel()->text(), QStringLiteral("upper limit reached"));
    QCOMPARE(program.xedit()->text(), QStringLiteral("9999"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("9998"));
    expectedRows[0] = {"9999", "9992", "139937", "199820016", "199820065", "0.04"};
    expectedRows[1] = {"9999", "9994", "99965", "199860012", "199860037", "0.029"};
    expectedRows[2] = {"9999", "9998", "19997", "199940004", "199940005", "0.006"};
    QCOMPARE(program.rows(), expectedRows);
    QCOMPARE(firstDifference(program.tablePicture(),
                             expectedTable(expectedRows, program.table()->font())),
             QPoint(-1, -1));
}

void WindowTest::resetBlanksEveryRowAndKeepsTheGrid() {
    Program program;
    program.clickGo();
    program.clickGo();
    program.clickReset();

    QCOMPARE(program.xedit()->text(), QStringLiteral("2"));
    QCOMPARE(program.yedit()->text(), QStringLiteral("1"));
    QCOMPARE(program.msglabel()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(firstDifference(program.tablePicture(), expectedTable({}, program.table()->font())),
             QPoint(-1, -1));

    program.clickGo();
    QCOMPARE(program.rows()[0], FirstRow);
}

void WindowTest::rowsSurviveHidingAndShowingTheWindow() {
    Program program;
    program.clickGo();
    const QImage before = program.tablePicture();

    program.form.hide();
    program.form.showMinimized();
    program.form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&program.form));
    program.table()->repaint();
    QCOMPARE(firstDifference(program.tablePicture(), before), QPoint(-1, -1));
    QCOMPARE(program.rows()[33], (RowTexts{"13", "6", "133", "156", "205", "40.45"}));
}

void WindowTest::keyFilter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // what the key types on a desktop
    QTest::addColumn<QString>(
        "after"); // the X box after the key, from "12" with the cursor at the end

    const int none = Qt::NoModifier;
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7"
                           << "127";
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5"
                                  << "125";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b"
                               << "1";
    QTest::newRow("letter") << int(Qt::Key_A) << none << "a"
                            << "12";
    QTest::newRow("capital letter") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z"
                                    << "12";
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-"
                           << "12";
    QTest::newRow("plus") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "+"
                          << "12";
    QTest::newRow("point") << int(Qt::Key_Period) << none << "."
                           << "12";
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " "
                           << "12";
    QTest::newRow("enter") << int(Qt::Key_Return) << none << "\r"
                           << "12";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r"
                                  << "12";
    QTest::newRow("non-ASCII letter") << int(Qt::Key_Eacute) << none << "é"
                                      << "12";
    QTest::newRow("dead key text") << 0 << none << "٣"
                                   << "12";
    QTest::newRow("ctrl+v pastes nothing") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
                                           << "12";
    QTest::newRow("ctrl+x cuts nothing") << int(Qt::Key_X) << int(Qt::ControlModifier) << "\x18"
                                         << "12";
    QTest::newRow("ctrl+z undoes nothing") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "\x1a"
                                           << "12";
    QTest::newRow("ctrl+digit") << int(Qt::Key_3) << int(Qt::ControlModifier) << ""
                                << "12";
    QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "\x7f"
                                    << "12";
    QTest::newRow("shift+insert pastes") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << ""
                                         << "1299";
    QTest::newRow("shift+delete cuts") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << ""
                                       << "12";
    QTest::newRow("delete at the end") << int(Qt::Key_Delete) << none << ""
                                       << "12";
    QTest::newRow("left then backspace") << int(Qt::Key_Left) << none << ""
                                         << "2";
    QTest::newRow("home then digit") << int(Qt::Key_Home) << none << ""
                                     << "912";
    QTest::newRow("fifth digit") << int(Qt::Key_5) << none << "5"
                                 << "1234";
}

void WindowTest::keyFilter() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);

    Program program;
    QLineEdit* box = program.xedit();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    program.typeInto(box, tag == "fifth digit" ? QStringLiteral("1234") : QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));

    const auto mods = Qt::KeyboardModifiers(modifiers);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key(key), text, mods);
    if (tag == "left then backspace") {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else if (tag == "home then digit") {
        QTest::keyClick(box, Qt::Key_9);
    } else if (tag == "shift+delete cuts") {
        // Shift+Delete with nothing selected deletes nothing; select and cut the whole text.
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QString(), Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
        after.clear();
    }
    QCOMPARE(box->text(), after);
    QCOMPARE(program.msglabel()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.rows(), Page{});
}

void WindowTest::spaceAndEnterPressAFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void WindowTest::spaceAndEnterPressAFocusedButton() {
    QFETCH(int, key);
    Program program;
    program.goBtn()->setFocus();
    QTest::keyClick(program.goBtn(), Qt::Key(key));
    QCOMPARE(program.msglabel()->text(), QStringLiteral("pause...."));

    program.resetBtn()->setFocus();
    QTest::keyClick(program.resetBtn(), Qt::Key(key));
    QCOMPARE(program.msglabel()->text(), QStringLiteral("press GO   to start"));
    QCOMPARE(program.rows(), Page{});
}

void WindowTest::inputMethodCommitsOnlyDigits() {
    Program program;
    QLineEdit* box = program.yedit();
    program.typeInto(box, QString());
    box->setFocus();

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("a1é٢3"));
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), QStringLiteral("13"));

    QInputMethodEvent digitsOnly;
    digitsOnly.setCommitString(QStringLiteral("4"));
    QCoreApplication::sendEvent(box, &digitsOnly);
    QCOMPARE(box->text(), QStringLiteral("134"));
}

void WindowTest::boxesRefuseDropsAndLongPastes() {
    Program program;
    for (QLineEdit* box : {program.xedit(), program.yedit()}) {
        QVERIFY(!box->acceptDrops());
        program.pasteInto(box, QStringLiteral("1234567"));
        QCOMPARE(box->text(), QStringLiteral("1234"));
    }
}

void WindowTest::tabOrderCyclesThroughBoxesAndButtons() {
    Program program;
    const std::vector<QWidget*> order{program.xedit(), program.goBtn(), program.resetBtn(),
                                      program.yedit(), program.xedit()};
    program.xedit()->setFocus();
    for (std::size_t step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order[step]);
    }
    for (std::size_t step = order.size() - 1; step > 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), order[step - 1]);
    }
    QCOMPARE(program.msglabel()->focusPolicy(), Qt::NoFocus);
}

void WindowTest::pastedTextShowsTheConversionError_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");

    QTest::newRow("letters in X") << "abc"
                                  << "1"
                                  << "'abc' is not a valid integer value.";
    QTest::newRow("letters in Y") << "7"
                                  << "x1"
                                  << "'x1' is not a valid integer value.";
    QTest::newRow("X reported first") << "a"
                                      << "b"
                                      << "'a' is not a valid integer value.";
    QTest::newRow("markup stays text") << "<b>1"
                                       << "2"
                                       << "'<b>1' is not a valid integer value.";
    QTest::newRow("blank inside") << "1 2"
                                  << "1"
                                  << "'1 2' is not a valid integer value.";
    QTest::newRow("non-ASCII digits") << "١٢"
                                      << "1"
                                      << "'١٢' is not a valid integer value.";
}

void WindowTest::pastedTextShowsTheConversionError() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);

    Program program;
    program.clickGo();
    const QImage tableBefore = program.tablePicture();
    program.pasteInto(program.xedit(), x);
    program.pasteInto(program.yedit(), y);

    const auto seen = closeMessageBoxDuring([&] { program.clickGo(); });
    QVERIFY(seen.has_value());
    QCOMPARE(seen->title, QStringLiteral("Velmora"));
    QCOMPARE(seen->text, message);
    QCOMPARE(seen->icon, QMessageBox::Critical);
    QCOMPARE(seen->format, Qt::PlainText);

    // The window carries on unchanged, and a good pair runs again.
    QCOMPARE(program.xedit()->text(), x);
    QCOMPARE(program.yedit()->text(), y);
    QCOMPARE(program.msglabel()->text(), QStringLiteral("pause...."));
    QCOMPARE(firstDifference(program.tablePicture(), tableBefore), QPoint(-1, -1));
    program.typeInto(program.xedit(), QStringLiteral("2"));
    program.typeInto(program.yedit(), QStringLiteral("1"));
    program.clickGo();
    QCOMPARE(program.rows()[0], FirstRow);
}

void WindowTest::closingFullStop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "value"
                            << "value.";
    QTest::newRow("quote sorts before full stop") << "'x'"
                                                  << "'x'";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("sorts before full stop") << "x-"
                                            << "x-";
    QTest::newRow("empty") << ""
                           << "";
}

void WindowTest::closingFullStop() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(WithClosingFullStop(text), shown);
}

void WindowTest::logoOpensTheMakersAddress() {
    Program program;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    auto* logo = program.control<QLabel>("Image1");
    QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(!logo->pixmap().isNull());

    QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(40, 9));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.front().scheme(), QStringLiteral("https"));
    QCOMPARE(catcher.opened.front().path(), QStringLiteral("/math"));
    QCOMPARE(catcher.opened.front().toString(), QString::fromUtf8(MakerUrl));
}

void WindowTest::windowPosition_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("fits where designed") << QRect(0, 0, 1920, 1040) << QPoint(858, 107);
    QTest::newRow("narrow screen") << QRect(0, 0, 1280, 1000) << QPoint(413, 107);
    QTest::newRow("short screen") << QRect(0, 0, 1920, 800) << QPoint(858, 50);
    QTest::newRow("screen smaller than the window") << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("panel on the left") << QRect(900, 30, 1020, 1000) << QPoint(900, 107);
}

void WindowTest::windowPosition() {
    QFETCH(QRect, available);
    QFETCH(QPoint, position);
    QCOMPARE(WindowPosition(available, PreferredFrameSize), position);
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
