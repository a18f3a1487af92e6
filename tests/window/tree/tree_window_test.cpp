// The Tree window, opened from the real main window: the chosen row's triple with its parent and
// children, moved through by keys, clicks and the Parent button; typed pairs read as GO reads
// them; Show page; the drawing readable at every zoom.

#include "tests/support/heard_pitch.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/tone_player.h"
#include "window/tree/tree_names.h"
#include "window/tree/tree_view.h"
#include "window/tree/tree_window.h"

#include <QAccessible>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velmora;
using velmora::testing::Program;

namespace {

TreeWindow* openTree(Program& program) {
    return program.open<TreeWindow>(WindowAction::Tree);
}

QString textOf(TreeWindow* window, const char* name) {
    return window->findChild<QLabel*>(QLatin1String(name))->text();
}

template <typename Control> Control* controlOf(TreeWindow* window, const char* name) {
    return window->findChild<Control*>(QLatin1String(name));
}

TreeView* viewOf(TreeWindow* window) {
    return window->findChild<TreeView*>(QLatin1String(object_name::TreeDrawing));
}

// Clicks the node showing pair, as a person would.
bool clickNode(TreeView* view, TreePair pair) {
    const std::vector<QRectF> boxes = view->nodeBoxes();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (view->places()[index].pair == pair) {
            QTest::mouseClick(view, Qt::LeftButton, {}, boxes[index].center().toPoint());
            return true;
        }
    }
    return false;
}

} // namespace

class TreeWindowTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void movesThroughTheTree();
    void eachMoveIsSaidAtOnceAndHeardALevelLower();
    void typedPairIsReadAsGoReadsIt_data();
    void typedPairIsReadAsGoReadsIt();
    void typedTripleShowsItsPair_data();
    void typedTripleShowsItsPair();
    void showPageShowsTheTriplesPage();
    void drawingIsReadableAtEveryZoom_data();
    void drawingIsReadableAtEveryZoom();
};

// Ctrl+E shows the first row's triple, (3, 4, 5), the root; Right and Down go to its B child,
// Up back; A, B and C go to that child; a click on a grandchild goes two moves down, on the
// parent one up; Parent goes up too.
void TreeWindowTest::movesThroughTheTree() {
    Program program;
    program.clickGo();
    TreeWindow* tree = openTree(program);
    QVERIFY(tree);
    TreeView* view = viewOf(tree);
    QCOMPARE(tree->shownPair(), TreeRoot);
    QCOMPARE(textOf(tree, object_name::TreePath), QStringLiteral("(3, 4, 5)"));
    auto* parentButton = controlOf<QPushButton>(tree, object_name::TreeParentButton);
    QVERIFY(!parentButton->isEnabled());

    QCOMPARE(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->chosenMove(), TreeMove::B);
    QVERIFY(view->accessibleDescription().contains(QStringLiteral("now B")));
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(tree->shownPair(), (TreePair{5, 2}));
    QCOMPARE(textOf(tree, object_name::TreePath),
             QStringLiteral("(3, 4, 5) \u2192 B \u2192 (21, 20, 29)"));
    QCOMPARE(textOf(tree, object_name::TreeWorking),
             QStringLiteral("B: (x, y) \u2192 (2x + y, x): (2, 1) \u2192 (5, 2)\n"
                            "[1 2 2]   [3]   [21]\n"
                            "[2 1 2] \u00b7 [4] = [20]\n"
                            "[2 2 3]   [5]   [29]"));
    // In a fixed-pitch font, so that the matrix's columns line up.
    QVERIFY(QFontInfo(controlOf<QLabel>(tree, object_name::TreeWorking)->font()).fixedPitch());
    QCOMPARE(controlOf<QLineEdit>(tree, object_name::TreeXBox)->text(), QStringLiteral("5"));
    // What a screen reader reads of the drawing: the triple, its parent and its children.
    QAccessibleInterface* const read = QAccessible::queryAccessibleInterface(view);
    QVERIFY(read != nullptr);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Tree of triples"));
    QCOMPARE(read->text(QAccessible::Description),
             QStringLiteral("Shown: (5, 2), triple (21, 20, 29). Parent: (2, 1), triple (3, 4, 5), "
                            "by move B. Child by A: (8, 5), triple (39, 80, 89). Child by B: "
                            "(12, 5), triple (119, 120, 169). Child by C: (9, 2), triple (77, 36, "
                            "85). Left and Right choose a child, now B; Down shows it, Up the "
                            "parent."));
    QVERIFY(parentButton->isEnabled());

    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(tree->shownPair(), TreeRoot);
    QTest::keyClick(view, Qt::Key_C);
    QCOMPARE(tree->shownPair(), (TreePair{4, 1}));

    // (4, 1) → A → (7, 4) → C → (15, 4), drawn in the bottom row.
    QVERIFY(clickNode(view, {15, 4}));
    QCOMPARE(tree->shownPair(), (TreePair{15, 4}));
    QCOMPARE(textOf(tree, object_name::TreePath),
             QStringLiteral("(3, 4, 5) \u2192 C \u2192 A \u2192 C \u2192 (209, 120, 241)"));
    QVERIFY(clickNode(view, {7, 4}));
    QCOMPARE(tree->shownPair(), (TreePair{7, 4}));
    QTest::mouseClick(parentButton, Qt::LeftButton);
    QCOMPARE(tree->shownPair(), (TreePair{4, 1}));
    tree->close();
}

void TreeWindowTest::eachMoveIsSaidAtOnceAndHeardALevelLower() {
    // As a screen reader hears it: the child Left or Right chose, then the triple a move shows
    // and the parent it came from by its move; each move a tone, a whole tone lower a level down.
    Program program;
    TreeWindow* tree = openTree(program);
    QVERIFY(tree);
    auto* notice = tree->findChild<ScreenReaderNotice*>();
    QVERIFY(notice != nullptr);
    std::vector<double> heard;
    connect(&tree->tones(), &TonePlayer::played, this, [&heard](const tones::Samples& samples) {
        heard.push_back(testing::pitchIn(samples));
    });
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Right);
    QCOMPARE(notice->accessibleName(), QStringLiteral("Child by B: (5, 2), triple (21, 20, 29)."));
    QVERIFY(heard.empty()); // choosing a child moves nowhere
    press(Qt::Key_Down);
    QCOMPARE(notice->accessibleName(),
             QStringLiteral("Shown: (5, 2), triple (21, 20, 29). Parent: (2, 1), triple (3, 4, "
                            "5), by move B."));
    press(Qt::Key_A);
    press(Qt::Key_Up);
    QCOMPARE(notice->accessibleName(),
             QStringLiteral("Shown: (5, 2), triple (21, 20, 29). Parent: (2, 1), triple (3, 4, "
                            "5), by move B."));
    press(Qt::Key_Up);
    QCOMPARE(notice->accessibleName(), QStringLiteral("Shown: (2, 1), triple (3, 4, 5)."));
    // Levels 1, 2, 1 and the root: 784, 698.5, 784 and 880 Hz.
    const std::vector<int> levels = {1, 2, 1, 0};
    QCOMPARE(heard.size(), levels.size());
    for (std::size_t move = 0; move < levels.size(); ++move) {
        const double expected = tones::pitchOfDepth(levels[move]);
        QVERIFY2(
            std::abs(heard[move] - expected) < expected * 0.02,
            qPrintable(
                QStringLiteral("move %1: %2 Hz, not %3").arg(move).arg(heard[move]).arg(expected)));
    }
    tree->close();
}

void TreeWindowTest::typedPairIsReadAsGoReadsIt_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<TreePair>("shown");
    QTest::addColumn<QString>("note");
    QTest::newRow("primitive") << "17"
                               << "8" << TreePair{17, 8} << QString();
    QTest::newRow("not primitive: the next that is")
        << "4"
        << "2" << TreePair{4, 3}
        << "(4, 2) gives no primitive triple; the first from it is (4, 3).";
    QTest::newRow("y not below x: corrected as GO corrects")
        << "3"
        << "9" << TreePair{3, 2} << "Corrected to (3, 2), as GO corrects.";
    QTest::newRow("corrected, then the next primitive")
        << "0"
        << "0" << TreePair{2, 1} << "Corrected to (2, 1), as GO corrects.";
}

void TreeWindowTest::typedPairIsReadAsGoReadsIt() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(TreePair, shown);
    QFETCH(QString, note);
    Program program;
    TreeWindow* tree = openTree(program);
    QVERIFY(tree);
    auto* xBox = controlOf<QLineEdit>(tree, object_name::TreeXBox);
    auto* yBox = controlOf<QLineEdit>(tree, object_name::TreeYBox);
    xBox->selectAll();
    QTest::keyClicks(xBox, x);
    yBox->selectAll();
    QTest::keyClicks(yBox, y);
    QTest::keyClick(yBox, Qt::Key_Return);
    QCOMPARE(tree->shownPair(), shown);
    QCOMPARE(textOf(tree, object_name::TreeNote), note);
    tree->close();
}

void TreeWindowTest::typedTripleShowsItsPair_data() {
    QTest::addColumn<QString>("triple");
    QTest::addColumn<TreePair>("shown");
    QTest::addColumn<QString>("note");
    QTest::newRow("as the table writes it") << "20, 21, 29" << TreePair{5, 2} << QString();
    QTest::newRow("the legs the other way, in brackets")
        << "(21, 20, 29)" << TreePair{5, 2} << QString();
    QTest::newRow("a multiple: the tree stays")
        << "6, 8, 10" << TreePair{17, 8}
        << "'6, 8, 10' is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.";
    QTest::newRow("two numbers") << "5 12" << TreePair{17, 8}
                                 << "'5 12' is not a primitive triple: type its sides a, b, c, "
                                    "such as 20, 21, 29.";
}

// A triple typed in its box and Enter show its pair, either leg first; another text leaves the
// tree where it was and says why.
void TreeWindowTest::typedTripleShowsItsPair() {
    QFETCH(QString, triple);
    QFETCH(TreePair, shown);
    QFETCH(QString, note);
    Program program;
    TreeWindow* tree = openTree(program);
    QVERIFY(tree);
    tree->showPair({17, 8});
    // Reached by its letter, as a pupil does.
    QTest::keyClick(tree, Qt::Key_T, Qt::AltModifier);
    auto* box = controlOf<QLineEdit>(tree, object_name::TreeTripleBox);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, triple);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(tree->shownPair(), shown);
    QCOMPARE(textOf(tree, object_name::TreeNote), note);
    tree->close();
}

// Show page shows the page that starts with the shown triple; beyond x = 9999 it says why not
// and leaves the table as it was.
void TreeWindowTest::showPageShowsTheTriplesPage() {
    Program program;
    TreeWindow* tree = openTree(program);
    QVERIFY(tree);
    tree->showPair({17, 8});
    auto* showPage = controlOf<QPushButton>(tree, object_name::TreeShowPageButton);
    QTest::mouseClick(showPage, Qt::LeftButton);
    QCOMPARE(program.rows()[0][0], std::string("17"));
    QCOMPARE(program.rows()[0][1], std::string("8"));

    // B three times a move multiplies x by more than 2.
    TreePair deep{17, 8};
    while (deep.x <= MaxX) {
        deep = childOf(deep, TreeMove::B);
    }
    tree->showPair(deep);
    QTest::mouseClick(showPage, Qt::LeftButton);
    QCOMPARE(textOf(tree, object_name::TreeNote),
             QStringLiteral("x = %1 is above 9999, where the table's pages end: no page to show.")
                 .arg(deep.x));
    QCOMPARE(program.rows()[0][0], std::string("17"));
    tree->close();
}

void TreeWindowTest::drawingIsReadableAtEveryZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<TreePair>("pair");
    for (const int percent : {33, 100, 300}) {
        for (const TreePair pair : {TreePair{2, 1}, TreePair{9999, 9998}}) {
            QTest::addRow("%d %% at x = %llu", percent, static_cast<unsigned long long>(pair.x))
                << percent << pair;
        }
    }
}

// At each zoom the window opens within the screen, no two nodes overlap, each lies within the
// drawing and, in the window's font (the nine grandchildren too), shows its triple whole, and the
// shown one is marked in the highlight's colour.
void TreeWindowTest::drawingIsReadableAtEveryZoom() {
    QFETCH(int, percent);
    QFETCH(TreePair, pair);
    Program program;
    program.form.chooseZoom(percent);
    TreeWindow* tree = openTree(program);
    QVERIFY(tree);
    tree->showPair(pair);
    const TreeView* view = tree->view();
    // No larger than the screen's free area (where it stands is the window system's), unless
    // it cannot be smaller.
    const QSize room = tree->screen()->availableGeometry().size();
    const QSize frame = tree->frameGeometry().size();
    QVERIFY2((frame.width() <= room.width() && frame.height() <= room.height()) ||
                 tree->size() == tree->minimumSize(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4, least %5 x %6")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(tree->minimumWidth())
                            .arg(tree->minimumHeight())));
    const std::vector<QRectF> boxes = view->nodeBoxes();
    const QFontMetricsF metrics(view->font());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        QVERIFY(QRectF(view->rect()).contains(boxes[index]));
        for (std::size_t other = index + 1; other < boxes.size(); ++other) {
            QVERIFY(!boxes[index].intersects(boxes[other]));
        }
        // Every node, in the window's font, is two lines high; the shown triple, its parent and
        // children show their triple whole, and so do the grandchildren of a triple of the
        // table's first pages (far down, a grandchild's nine-digit sides leave its pair alone).
        const TreeNodePlace& place = view->places()[index];
        if (place.row < 3 || pair == TreeRoot) {
            QVERIFY2(metrics.horizontalAdvance(QString::fromStdString(tripleText(place.pair))) <=
                         boxes[index].width(),
                     qPrintable(QString::fromStdString(tripleText(place.pair))));
        }
        QVERIFY(metrics.height() * 2 <= boxes[index].height());
    }
    // The mark: the shown box's frame in the highlight's colour, all round.
    const QImage picture = viewOf(tree)->grab().toImage();
    const QRgb highlight = view->palette().highlight().color().rgb();
    const QRectF shownBox = boxes[pair == TreeRoot ? 0 : 1];
    int marked = 0;
    for (int x = int(shownBox.left()) - 2; x <= int(shownBox.right()) + 2; ++x) {
        for (int y = int(shownBox.top()) - 2; y <= int(shownBox.bottom()) + 2; ++y) {
            marked += picture.pixel(x, y) == highlight ? 1 : 0;
        }
    }
    QVERIFY2(marked >= shownBox.width() + shownBox.height(), qPrintable(QString::number(marked)));
    tree->close();
}

QTEST_MAIN(TreeWindowTest)
#include "tree_window_test.moc"
