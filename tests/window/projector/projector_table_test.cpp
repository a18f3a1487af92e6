// The table view of Presentation, opened from the real main window: full screen, its digits at
// least 3 % of the screen's height by their pixels, half a page at a time, its GO the window's GO
// and Esc back to the window as it was.

#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/common/qt_text.h"
#include "window/projector/projector_table.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

ProjectorTable* openTableView(Program& program) {
    return program.open<ProjectorTable>(WindowAction::TableView);
}

// The height of the ink in the picture's rows from top to bottom: from its first row with a dark
// pixel to its last.
int inkHeight(const QImage& picture, int top, int bottom) {
    int first = -1;
    int last = -1;
    for (int y = std::max(0, top); y < std::min(bottom, picture.height()); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 80) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

class ProjectorTableTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void fillsTheScreenWithDigitsTheBackRowReads();
    void pagesByHalvesAndGoesAsTheWindowGoes();
    void readsTheShownRowsToScreenReaders();
};

// Shift+F11 shows the page's first seventeen rows full screen, each row's digits (from a page
// whose every row has digits in its first cell) at least 3 % of the screen's height.
void ProjectorTableTest::fillsTheScreenWithDigitsTheBackRowReads() {
    Program program;
    program.clickGo();
    const QSize mainSize = program.form.size();
    ProjectorTable* view = openTableView(program);
    QVERIFY(view != nullptr);
    QTRY_VERIFY(view->isFullScreen());
    const QSize screen = view->screen()->size();
    QTRY_COMPARE(view->size(), screen);
    ProjectorRows* rows = view->rows();
    const std::vector<RowTexts> shown = rows->shownRows();
    QCOMPARE(shown.size(), std::size_t(ProjectorRows::RowsAtOnce));
    const velmora::testing::TableRows page = program.rows();
    for (std::size_t row = 0; row < shown.size(); ++row) {
        QCOMPARE(shown[row], page[row]);
    }
    // The rows take most of the screen's height.
    QVERIFY2(rows->height() >= 0.85 * screen.height(), qPrintable(QString::number(rows->height())));
    // Each row's ink: within its line of the picture (the headings first), as tall as a digit.
    const QImage picture = rows->grab().toImage();
    const double pitch = rows->height() / double(ProjectorRows::RowsAtOnce + 1);
    for (int line = 1; line <= ProjectorRows::RowsAtOnce; ++line) {
        const int top = static_cast<int>(line * pitch) + 2;
        const int digits = inkHeight(picture, top, static_cast<int>((line + 1) * pitch) - 1);
        QVERIFY2(
            digits >= 0.03 * screen.height(),
            qPrintable(
                QStringLiteral("row %1: %2 px of %3").arg(line).arg(digits).arg(screen.height())));
    }
    // The main window is as it was.
    QCOMPARE(program.form.size(), mainSize);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QCOMPARE(program.form.size(), mainSize);
}

// Page Down shows rows 18 to 34 and Page Up the first again; GO in the view, with a pair typed
// into its box, is the window's GO: the table and the view show the new page, and both boxes the
// pair after it.
void ProjectorTableTest::pagesByHalvesAndGoesAsTheWindowGoes() {
    Program program;
    program.clickGo();
    ProjectorTable* view = openTableView(program);
    QVERIFY(view != nullptr);
    ProjectorRows* rows = view->rows();
    QTest::keyClick(view, Qt::Key_PageDown);
    QCOMPARE(rows->shownHalf(), 1);
    QCOMPARE(rows->shownRows().front(), program.rows()[17]);
    QCOMPARE(rows->shownRows().back(), program.rows()[33]);
    QTest::keyClick(view, Qt::Key_PageUp);
    QCOMPARE(rows->shownHalf(), 0);

    auto* xBox = view->findChild<QLineEdit*>(QLatin1String(projector_name::XBox));
    auto* yBox = view->findChild<QLineEdit*>(QLatin1String(projector_name::YBox));
    QCOMPARE(xBox->text(), program.xBox()->text());
    // Typed as a pupil types: a click into X, its text selected and typed over, Tab to Y; each
    // key to whatever has the keyboard.
    QTest::mouseClick(xBox, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), xBox);
    for (const QString& typed : {QStringLiteral("13"), QStringLiteral("4")}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(),
             view->findChild<QPushButton*>(QLatin1String(projector_name::GoButton)));
    QTest::mouseClick(view->findChild<QPushButton*>(QLatin1String(projector_name::GoButton)),
                      Qt::LeftButton);
    QCOMPARE(program.rows()[0][0], std::string("13"));
    QCOMPARE(program.rows()[0][1], std::string("4"));
    QCOMPARE(rows->shownRows().front(), program.rows()[0]);
    QCOMPARE(xBox->text(), program.xBox()->text());
    QCOMPARE(yBox->text(), program.yBox()->text());
    QVERIFY(xBox->text() != QStringLiteral("13") || yBox->text() != QStringLiteral("4"));
    view->close();
}

// What a screen reader reads of the drawn rows: the shown half, a line a row, each number with
// its heading, and the other half after Page Down.
void ProjectorTableTest::readsTheShownRowsToScreenReaders() {
    Program program;
    program.clickGo();
    ProjectorTable* view = openTableView(program);
    QVERIFY(view != nullptr);
    const auto readLines = [view] {
        return QAccessible::queryAccessibleInterface(view->rows())
            ->text(QAccessible::Description)
            .split(u'\n');
    };
    const auto spoken = [](const RowTexts& row) {
        return QStringLiteral("X %1, Y %2, a %3, b %4, c %5, angle %6")
            .arg(qtText(row[0]), qtText(row[1]), qtText(row[2]), qtText(row[3]), qtText(row[4]),
                 qtText(row[5]));
    };
    QStringList lines = readLines();
    QCOMPARE(lines.size(), ProjectorRows::RowsAtOnce);
    QCOMPARE(lines.front(), spoken(program.rows()[0]));
    QCOMPARE(lines.back(), spoken(program.rows()[16]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    lines = readLines();
    QCOMPARE(lines.front(), spoken(program.rows()[17]));
    QCOMPARE(lines.back(), spoken(program.rows()[33]));
    view->close();
}

QTEST_MAIN(ProjectorTableTest)
#include "projector_table_test.moc"
