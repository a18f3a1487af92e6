// Find side on the real window: the triples with a side, and the page of the chosen one.

#include "presentation/row_text.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "translations/program_language.h"
#include "window/common/screen_reader_notice.h"
#include "window/dialogs/find_side_names.h"
#include "window/main/application_setup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

// The Find side dialog, opened with Ctrl+F as a person opens it, and its controls.
struct FindSide {
    QDialog* dialog = nullptr;
    QLineEdit* sideBox = nullptr;
    QComboBox* measure = nullptr;
    QCheckBox* withMultiples = nullptr;
    QTableWidget* matches = nullptr;
    QLabel* summary = nullptr;
    QPushButton* showPage = nullptr;

    [[nodiscard]] bool found() const {
        return dialog && sideBox && measure && withMultiples && matches && summary && showPage;
    }
};

FindSide openFindSide(Program& program) {
    program.xBox()->setFocus();
    QTest::keyClick(program.xBox(), Qt::Key_F, Qt::ControlModifier);
    FindSide opened;
    opened.dialog = program.form.findChild<QDialog*>(object_name::FindSideDialog);
    if (opened.dialog == nullptr || !QTest::qWaitForWindowActive(opened.dialog)) {
        return {};
    }
    opened.sideBox = opened.dialog->findChild<QLineEdit*>(object_name::SideBox);
    opened.measure = opened.dialog->findChild<QComboBox*>(object_name::MeasureChoice);
    opened.withMultiples = opened.dialog->findChild<QCheckBox*>(object_name::WithMultiples);
    opened.matches = opened.dialog->findChild<QTableWidget*>(object_name::SideMatches);
    opened.summary = opened.dialog->findChild<QLabel*>(object_name::SideSummary);
    opened.showPage = opened.dialog->findChild<QPushButton*>(object_name::ShowPageButton);
    return opened;
}

} // namespace

class FindSideTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void showsThePageOfTheChosenTriple();
    void withMultiplesShowsThePrimitivePage();
    void openedAgainTakesTheSideAndFitsItsColumns();
    void findsByTheMeasureChosen_data();
    void findsByTheMeasureChosen();
    void eachColumnIsAsWideAsItsWidestText_data();
    void eachColumnIsAsWideAsItsWidestText();
    void theCountIsSaidInTheFormItTakesInTheLanguage_data();
    void theCountIsSaidInTheFormItTakesInTheLanguage();
};

void FindSideTest::showsThePageOfTheChosenTriple() {
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    auto* dialog = findSide.dialog;
    auto* sideBox = findSide.sideBox;
    auto* matches = findSide.matches;
    auto* summary = findSide.summary;
    auto* showPage = findSide.showPage;
    QCOMPARE(summary->text(), QStringLiteral("Type a side from 1 to 10\u00b9\u00b2."));

    sideBox->setFocus();
    QTest::keyClicks(sideBox, QStringLiteral("6a-5."));
    QCOMPARE(sideBox->text(), QStringLiteral("65"));
    QCOMPARE(summary->text(), QStringLiteral("4 triples with a side of 65"));
    // Said to a screen reader as it is found.
    const auto* notice = dialog->findChild<ScreenReaderNotice*>();
    QVERIFY(notice != nullptr && notice->isVisible());
    QCOMPARE(notice->accessibleName(), summary->text());
    QCOMPARE(matches->rowCount(), 4);
    QCOMPARE(matches->item(0, 5)->text(), QStringLiteral("30.51"));

    // Enter in the box finds, and shows no page: the lesson's page stays, the keyboard goes to
    // the triples found.
    const RowTexts lessonPage = program.rows()[0];
    QTest::keyClick(sideBox, Qt::Key_Return);
    QCOMPARE(program.rows()[0], lessonPage);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), matches);

    // By keyboard: Shift+Tab back to the box, Tab to the list, down to the last triple, Enter
    // shows its page.
    QTest::keyClick(matches, Qt::Key_Backtab);
    QCOMPARE(dialog->focusWidget(), sideBox);
    QTest::keyClick(sideBox, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), matches);
    QTest::keyClick(matches, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(matches, Qt::Key_Return);
    const RowTexts first = program.rows()[0];
    QCOMPARE(first[0], std::string("33"));
    QCOMPARE(first[1], std::string("32"));
    QCOMPARE(first[2], std::string("65"));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("pause...."));
    QCOMPARE(program.xBox()->text(), QStringLiteral("36"));
    QTest::keyClick(matches, Qt::Key_Tab);
    QCOMPARE(dialog->focusWidget(), showPage);

    sideBox->selectAll();
    QTest::keyClicks(sideBox, QStringLiteral("0"));
    QCOMPARE(summary->text(), QStringLiteral("Type a side from 1 to 10\u00b9\u00b2."));
    QCOMPARE(matches->rowCount(), 0);
    QVERIFY(!showPage->isEnabled());
    dialog->close();
}

// "with multiples" lists k × a primitive triple too, marked with k and the triple; Show page shows
// the primitive triple's page.
void FindSideTest::withMultiplesShowsThePrimitivePage() {
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    auto* dialog = findSide.dialog;
    auto* sideBox = findSide.sideBox;
    auto* withMultiples = findSide.withMultiples;
    auto* matches = findSide.matches;
    auto* summary = findSide.summary;
    sideBox->setFocus();
    QTest::keyClicks(sideBox, QStringLiteral("10"));
    QCOMPARE(
        summary->text(),
        QStringLiteral("no primitive triple has a side of 10: a side is odd, or a multiple of 4"));
    QVERIFY(matches->isColumnHidden(6));

    QTest::mouseClick(withMultiples, Qt::LeftButton);
    QCOMPARE(summary->text(),
             QStringLiteral("2 triples with a side of 10, multiples of primitive ones included"));
    QCOMPARE(matches->rowCount(), 2);
    QVERIFY(!matches->isColumnHidden(6));
    const QStringList first{"2", "1", "6", "8", "10", "36.87", "2 \u00d7 (3, 4, 5)"};
    for (int column = 0; column < first.size(); ++column) {
        QCOMPARE(matches->item(0, column)->text(), first[column]);
    }
    QCOMPARE(matches->item(1, 6)->text(), QStringLiteral("2 \u00d7 (5, 12, 13)"));

    matches->selectRow(1);
    QTest::keyClick(matches, Qt::Key_Return);
    QCOMPARE(program.rows()[0][0], std::string("3"));
    QCOMPARE(program.rows()[0][1], std::string("2"));
    dialog->close();
}

// Opened a second time, Find side takes typing in its box again; the list's columns are as wide
// as their longest text, and a size the user gave the dialog stays when it opens again.
void FindSideTest::openedAgainTakesTheSideAndFitsItsColumns() {
    Program program;
    FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    QTest::keyClicks(findSide.sideBox, QStringLiteral("60"));
    QTest::mouseClick(findSide.withMultiples, Qt::LeftButton, {},
                      QPoint(4, findSide.withMultiples->height() / 2));
    QVERIFY(findSide.matches->rowCount() > 1);
    for (int column = 0; column < findSide.matches->columnCount(); ++column) {
        for (int row = 0; row < findSide.matches->rowCount(); ++row) {
            const QString text = findSide.matches->item(row, column)->text();
            const QRect cell =
                findSide.matches->visualRect(findSide.matches->model()->index(row, column));
            QVERIFY2(findSide.matches->fontMetrics().horizontalAdvance(text) <= cell.width(),
                     qPrintable(text));
            QVERIFY2(findSide.matches->viewport()->rect().contains(cell.topLeft()) || row > 0,
                     qPrintable(text));
        }
        // Every column within the list's view, none beyond its right edge.
        QVERIFY(findSide.matches->visualRect(findSide.matches->model()->index(0, column)).right() <=
                findSide.matches->viewport()->width());
    }
    const QSize chosen = findSide.dialog->size() + QSize(40, 30);
    findSide.dialog->resize(chosen);
    QTest::mouseClick(findSide.showPage->parentWidget()->findChildren<QPushButton*>().last(),
                      Qt::LeftButton); // Close
    QTRY_VERIFY(!findSide.dialog->isVisible());

    findSide = openFindSide(program);
    QVERIFY(findSide.found());
    QTRY_COMPARE(QApplication::focusWidget(), findSide.sideBox);
    QTest::keyClicks(findSide.sideBox, QStringLiteral("65"));
    QCOMPARE(findSide.sideBox->text(), QStringLiteral("65"));
    QCOMPARE(findSide.dialog->size(), chosen);
    findSide.dialog->close();
}

void FindSideTest::findsByTheMeasureChosen_data() {
    QTest::addColumn<int>("downPresses"); // from "any side" in the choice
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("firstWorking");
    QTest::addColumn<QString>("title");
    // clang-format off
    QTest::newRow("perimeter") << 3 << "30" << "Type a perimeter from 1 to 10\u00b9\u00b2." << "1 triple with a perimeter of 30" << "perimeter 2x(x + y) = 30: x(x + y) = 15, where x divides 15 and x < x + y < 2x, so x = 3 and y = 2: (5, 12, 13)" << "Find by measure";
    QTest::newRow("area") << 4 << "1000000000000000000" << "Type an area from 1 to 10\u00b9\u2078." << "no primitive triple has an area of 1000000000000000000: an area is a multiple of 6" << "" << "Find by measure";
    QTest::newRow("inradius") << 5 << "3" << "Type an inradius from 1 to 10\u00b9\u00b2." << "2 triples with an inradius of 3" << "inradius y(x \u2212 y) = 3: y = 1 and x \u2212 y = 3, so x = 4: (15, 8, 17)" << "Find by measure";
    QTest::newRow("hypotenuse, none") << 1 << "15" << "Type a hypotenuse from 1 to 10\u00b9\u00b2." << "no primitive triple has a hypotenuse of 15: a hypotenuse x\u00b2 + y\u00b2 has only prime factors of the form 4k + 1, and 15 has 3" << "" << "Find side";
    // clang-format on
}

// The measure is chosen by keyboard before the box (Shift+Tab from it); the list shows each
// triple's working, the hint names the measure's range and the title what is found.
void FindSideTest::findsByTheMeasureChosen() {
    QFETCH(int, downPresses);
    QFETCH(QString, number);
    QFETCH(QString, hint);
    QFETCH(QString, summary);
    QFETCH(QString, firstWorking);
    QFETCH(QString, title);
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    QTRY_COMPARE(QApplication::focusWidget(), findSide.sideBox);
    QTest::keyClick(findSide.sideBox, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), findSide.measure);
    for (int press = 0; press < downPresses; ++press) {
        QTest::keyClick(findSide.measure, Qt::Key_Down);
    }
    QCOMPARE(findSide.summary->text(), hint);
    // Titled by what it finds: a perimeter is no side.
    QCOMPARE(findSide.dialog->windowTitle(), title);
    QTest::keyClick(findSide.measure, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findSide.sideBox);
    QTest::keyClicks(findSide.sideBox, number);
    QCOMPARE(findSide.sideBox->text(), number);
    QCOMPARE(findSide.summary->text(), summary);
    if (firstWorking.isEmpty()) {
        QCOMPARE(findSide.matches->rowCount(), 0);
    } else {
        const int working = findSide.matches->columnCount() - 1;
        QCOMPARE(findSide.matches->item(0, working)->text(), firstWorking);
        // Shown whole: the dialog grew for it.
        const QRect cell =
            findSide.matches->visualRect(findSide.matches->model()->index(0, working));
        QVERIFY(findSide.matches->fontMetrics().horizontalAdvance(firstWorking) <= cell.width());
        QVERIFY(cell.right() <= findSide.matches->viewport()->width());
    }
    findSide.dialog->close();
}

void FindSideTest::eachColumnIsAsWideAsItsWidestText_data() {
    QTest::addColumn<int>("downPresses"); // from "any side" in the choice
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("multiples");
    QTest::addColumn<QString>("language");
    // A thousand multiples listed of 180,449, their k from 1 to thousands.
    QTest::newRow("side, many divisors") << 0 << "963761198400" << true << "en";
    // Odd and even legs: workings of two forms.
    QTest::newRow("leg") << 2 << "720720" << true << "en";
    QTest::newRow("hypotenuse") << 1 << "5525" << true << "en";
    QTest::newRow("area, few") << 4 << "30" << false << "en";
    QTest::newRow("perimeter, German") << 3 << "720720" << true << "de";
    QTest::newRow("nothing found") << 1 << "15" << true << "en";
}

// The list's columns are fitted from a few of their texts, not all: they come out as wide as
// Qt's own fitting, which measures every cell, makes them.
void FindSideTest::eachColumnIsAsWideAsItsWidestText() {
    QFETCH(int, downPresses);
    QFETCH(QString, number);
    QFETCH(bool, multiples);
    QFETCH(QString, language);
    const InstalledLanguage spoken(language); // English installs nothing
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    QTRY_COMPARE(QApplication::focusWidget(), findSide.sideBox);
    QTest::keyClick(findSide.sideBox, Qt::Key_Backtab);
    for (int press = 0; press < downPresses; ++press) {
        QTest::keyClick(findSide.measure, Qt::Key_Down);
    }
    QTest::keyClick(findSide.measure, Qt::Key_Tab);
    if (multiples) {
        findSide.withMultiples->click();
    }
    findSide.sideBox->setFocus();
    QTest::keyClicks(findSide.sideBox, number);
    QCOMPARE(findSide.sideBox->text(), number);
    QHeaderView* header = findSide.matches->horizontalHeader();
    QList<int> fitted;
    for (int column = 0; column < findSide.matches->columnCount(); ++column) {
        fitted.append(header->sectionSize(column));
    }
    findSide.matches->resizeColumnsToContents();
    for (int column = 0; column < findSide.matches->columnCount(); ++column) {
        if (!findSide.matches->isColumnHidden(column)) {
            QCOMPARE(fitted[column], header->sectionSize(column));
        }
    }
    findSide.dialog->close();
}

void FindSideTest::theCountIsSaidInTheFormItTakesInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("multiples");
    QTest::addColumn<QString>("summary");
    // clang-format off
    QTest::newRow("English, 1") << "en" << "3" << false << "1 triple with a side of 3";
    QTest::newRow("English, 2") << "en" << "5" << false << "2 triples with a side of 5";
    QTest::newRow("Polish, 1") << "pl" << "3" << false << "1 trójka o boku 3";
    QTest::newRow("Polish, 4") << "pl" << "65" << false << "4 trójki o boku 65";
    QTest::newRow("Polish, 14") << "pl" << "60" << true << "14 trójek o boku 60, z wielokrotnościami trójek pierwotnych";
    QTest::newRow("Ukrainian, 11") << "uk" << "135" << true << "11 трійок зі стороною 135, разом із кратними примітивних трійок";
    QTest::newRow("Ukrainian, 22") << "uk" << "168" << true << "22 трійки зі стороною 168, разом із кратними примітивних трійок";
    QTest::newRow("French, 1") << "fr" << "3" << false << "1 triplet avec un côté de 3";
    // clang-format on
}

// The summary says its count in the form the number takes in the window's language.
void FindSideTest::theCountIsSaidInTheFormItTakesInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, side);
    QFETCH(bool, multiples);
    QFETCH(QString, summary);
    const InstalledLanguage spoken(language); // English installs nothing
    Program program;
    const FindSide findSide = openFindSide(program);
    QVERIFY(findSide.found());
    QTRY_COMPARE(QApplication::focusWidget(), findSide.sideBox);
    if (multiples) {
        findSide.withMultiples->click();
        findSide.sideBox->setFocus();
    }
    QTest::keyClicks(findSide.sideBox, side);
    QCOMPARE(findSide.summary->text(), summary);
    findSide.dialog->close();
}

// Page Up (the table's Previous page) shows the 34 triples before the page and leaves the pair
// after them in the boxes; GO, or Page Down, then shows the page again.

QTEST_MAIN(FindSideTest)
#include "find_side_test.moc"
