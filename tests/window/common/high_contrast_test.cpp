// High contrast, as a desktop asks for it: on GNOME, its own accessibility switch turned on (the
// settings kept in a file of the test's own, which GSettings reads as it reads the desktop's),
// and the windows take the high-contrast colours: the main window's controls white on black, the
// Tree's drawing too, while the table keeps its black ink on white.

#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/common/desktop_contrast.h"
#include "window/common/high_contrast.h"
#include "window/main/main_window.h"
#include "window/tree/tree_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

// How many of the widget's pixels have the colour, as it draws itself.
int pixelsOf(QWidget* widget, QColor colour) {
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class HighContrastTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void theDesktopsSwitchIsRead();
    void theWindowsTakeTheHighContrastColours();
};

void HighContrastTest::theDesktopsSwitchIsRead() {
    QVERIFY(desktopAsksForHighContrast());
    // Set up as the program starts: the application's colours are high contrast's.
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
    QCOMPARE(QApplication::palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(QApplication::palette().color(QPalette::Highlight),
             highContrastPalette().color(QPalette::Highlight));
}

void HighContrastTest::theWindowsTakeTheHighContrastColours() {
    Program program;
    // The window's face black, GO's caption white on it.
    const int face = pixelsOf(&program.form, Qt::black);
    QVERIFY2(face > program.form.width() * program.form.height() / 3,
             qPrintable(QString::number(face)));
    QVERIFY(pixelsOf(program.goButton(), Qt::white) > 10);
    QPushButton* go = program.goButton();
    QVERIFY(pixelsOf(go, Qt::black) > go->width() * go->height() / 2);
    // A box without the focus shows its edge in white (the style's own edge, a shade darker
    // than the face, would be black on black).
    QLineEdit* y = program.yBox();
    QVERIFY(!y->hasFocus());
    QVERIFY(pixelsOf(y, Qt::white) >= 2 * (y->width() + y->height()) - 8);
    // The table is the page as printed: black ink on white.
    program.clickGo();
    const QImage table = program.tablePicture();
    QCOMPARE(table.pixelColor(2, table.height() - 2), QColor(Qt::white));
    // The Tree draws in the window's colours: its drawing black, its text white.
    TreeWindow* tree = program.open<TreeWindow>(WindowAction::Tree);
    QVERIFY(tree != nullptr);
    auto* drawing = tree->findChild<QWidget*>(QStringLiteral("treeDrawing"));
    QVERIFY(drawing != nullptr);
    QVERIFY(pixelsOf(drawing, Qt::black) > drawing->width() * drawing->height() / 2);
    QVERIFY(pixelsOf(drawing, Qt::white) > 50);
    tree->close();
}

QTEST_MAIN(HighContrastTest)
#include "high_contrast_test.moc"
