#pragma once

// The main window. Input flows from the boxes to the search and back to the screen:
//   GO     onGoClicked reads the X and Y boxes with readPair. A corrected pair goes back into the
//          boxes with the correction message and nothing runs; text that is not a number opens
//          the error box and changes nothing. Otherwise the message line shows "busy...", runPage
//          computes the page, the table shows its rows one by one, and the boxes get the pair
//          where the next page starts, so the next GO goes on from there.
//   reset  onResetClicked puts (2, 1) into the boxes and blanks the table.
//   Find side (Ctrl+F, or the table's menu) lists the triples with a given side; its "Show page"
//          puts the chosen pair into the boxes and presses GO.
//   Copy page (Ctrl+Shift+C, or the table's menu) copies the rows the last page wrote; Save page
//          (Ctrl+S) writes them as a PDF or CSV to hand out.
//   Plot (Ctrl+G, or the table's menu) shows all triples up to a bound as points, the page's
//          among them; a click on one shows its page. Show triangle (Ctrl+T) draws a row; Tree
//          (Ctrl+E) shows it in the tree of all triples; Check yourself (Ctrl+K) hides cells of the
//          page to fill in and checks them.
//   The table's menu opens on a right-click on the table, on the Menu key or Shift+F10 while a
//          button has focus, and from the table's accessible "show menu" action.
//   F6 puts the keyboard in the table, to walk its cells (which screen readers read with their
//          headings); Esc or F6 again takes it back to the control it came from.
//   Ctrl+Q closes the window; F1 opens the About box.
//   Zoom   Ctrl+Plus, Ctrl+Minus and Ctrl+0 draw the whole window larger or smaller
//          (zoomChosen tells who keeps the choice); the zoom never makes it larger than the
//          screen's free area.
//   Presentation (F11, or the table's menu) shows the window full screen, its content at the
//          largest zoom that fits, in the middle; Esc or F11 again ends it.
// Typed keys pass isKeyAllowed before the boxes and buttons see them. The controls' object names
// are in window/common/object_names.h.

#include "presentation/handout.h"
#include "presentation/zoom.h"
#include "search/generator_pair.h"
#include "search/pair_entry.h"
#include "window/main/zoomed_controls.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;

namespace velmora {

class AboutDialog;
class HelpWindow;
class ProjectorTable;
struct HelpKeys;
class ClickableImage;
class FindSideDialog;
class SavePageDialog;
class ScreenReaderNotice;
class PlotWindow;
class CheckWindow;
class TreeWindow;
class TriangleWindow;
class ResultsTable;

// The main window's actions, by name: the table's, in its menu's order, then the window's own
// keys. The menu, the keys, what screen readers are offered and a page's buttons are all made
// from these; nothing finds an action by its caption.
enum class WindowAction {
    CopyPage,
    FindSide,
    PreviousPage,
    ShowTriangle,
    Plot,
    Tree,
    Check,
    SavePage,
    Presentation,
    TableView,
    About,
    Help,
    Quit,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    LeavePresentation,
    NextPage,
    GoToTable,
};
inline constexpr std::size_t WindowActionCount =
    static_cast<std::size_t>(WindowAction::GoToTable) + 1;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // zoomPercent: 33 to 300, made smaller if the window would not fit on its screen.
    explicit MainWindow(int zoomPercent = 100, QWidget* parent = nullptr);

    [[nodiscard]] int zoom() const;
    // Draws the window at percent, as the zoom keys do (zoomChosen tells who keeps the choice).
    void chooseZoom(int percent);
    // Draws the window at percent, within the zoom's range, as what holds it asks (a page that
    // fits the window to its width): not the user's choice, so not told as chosen.
    void showAtZoom(int percent);

    // What GO does with a pair read from the boxes: a corrected pair goes back into them with the
    // correction message; otherwise the page from the pair is shown.
    void goWith(const PairEntry& entry);
    // The pair the shown page was started from; none while the table is blank.
    [[nodiscard]] std::optional<GeneratorPair> shownPageStart() const;
    // One more of the table's actions: on its keys, on the accessibility bus, and in its menu
    // before About.
    void addTableAction(QAction* action);
    // The window's action of that name.
    [[nodiscard]] QAction* action(WindowAction which) const;

signals:
    // The user chose a zoom with the keys.
    void zoomChosen(int percent);
    // The window's zoom changed, chosen or fitted to the screen: the other windows follow it.
    void zoomChanged(int percent);
    // GO wrote a page (its rows, top first), or reset left the table blank (no rows).
    void pageShown(const std::vector<velmora::TripleRow>& rows);
    // The message line shows text.
    void messageShown(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onGoClicked();
    void onResetClicked();
    void onLogoClicked();
    void onCopyPage();
    void onPreviousPage();
    void onShowTriangle();
    void showTriangleOfRow(int row);
    void onSavePage();
    void onPlot();
    void onShowTree();
    void onCheckYourself();
    void onFindSide();
    void onAbout();
    void onHelp();
    void onTableView();
    // Presentation (F11) on or off, as its action is now checked.
    void onPresent();
    void showPageFrom(velmora::GeneratorPair first);
    void popUpTableMenu(QPoint globalPosition, bool byKeyboard);

private:
    void createControls();
    void createTableMenu();
    void createWindowActions();
    void setZoom(int percent);
    // The screen's free area less the window's frame, or nothing without a screen.
    [[nodiscard]] std::optional<zoom::Size> availableClientSize() const;
    [[nodiscard]] int fittingZoom(int wanted) const;
    // Presenting: the window full screen (in a page, filling the page), its content at the
    // largest zoom that fits, in the middle; the zoom keys wait until it ends.
    [[nodiscard]] bool presenting() const;
    void fillForPresenting();
    // After presenting, the window back where it was before, its frame on the screen.
    void returnToPlaceBeforePresenting();
    void chainTabOrder();
    void installKeyFilter();
    // The keyboard back from the table to the control it came from (X when none).
    void leaveTable();

    // The window of a kind that this window opens: made when first asked for, then set up by
    // setUp(window) once, and from then on following the zoom.
    template <typename Window, typename SetUp> Window& openedWindow(Window*& made, SetUp setUp);
    template <typename Window> Window& openedWindow(Window*& made) {
        return openedWindow(made, [](Window&) {});
    }
    // The keys Help names, as the actions have them.
    [[nodiscard]] HelpKeys helpKeys() const;
    void bringToFront(QWidget& window) const;

    void showPair(GeneratorPair pair);
    // The page the last GO wrote, as texts to hand out or check; none while the table is blank.
    [[nodiscard]] std::optional<Handout> shownHandout() const;
    void showMessage(std::string_view text);
    // Says the message line and the pair in the boxes to screen readers (no page ran).
    void sayMessageAndPair(GeneratorPair pair);
    // Repaints what was just set; clicks and keys wait until the page is done, so a second GO
    // cannot start a run inside this one.
    static void processPendingEventsOnce();

    // Children, owned by this window.
    ZoomedControls controls_{*this};
    ResultsTable* table_ = nullptr;
    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    QPushButton* goButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QLabel* messageLine_ = nullptr;
    // What a page, a correction or reset says to a screen reader at once: the message line's
    // text with where the page starts (Orca drops a label's changes).
    ScreenReaderNotice* notice_ = nullptr;
    ClickableImage* logo_ = nullptr;
    QMenu* tableMenu_ = nullptr;
    FindSideDialog* findSide_ = nullptr;  // made when first asked for
    AboutDialog* about_ = nullptr;        // made when first asked for
    HelpWindow* help_ = nullptr;          // made when first asked for
    ProjectorTable* tableView_ = nullptr; // made when first asked for
    TriangleWindow* triangle_ = nullptr;  // made when first asked for
    SavePageDialog* savePage_ = nullptr;  // made when first asked for
    PlotWindow* plot_ = nullptr;          // made when first asked for
    TreeWindow* tree_ = nullptr;          // made when first asked for
    CheckWindow* check_ = nullptr;        // made when first asked for
    std::array<QAction*, WindowActionCount> namedActions_{};
    QAction* aboutSeparator_ = nullptr;
    int zoomBeforePresenting_ = 100;
    // Where the frame stood before presenting, and how much larger than the window it was, until
    // the window is back there.
    struct Place {
        QPoint frameTopLeft;
        QSize frameExtra;
    };
    std::optional<Place> placeBeforePresenting_;
    QPointer<QWidget> beforeTable_; // the control the keyboard last left
    // The page the last GO wrote: the pair it was started from and its rows, top first; none
    // while the table is blank.
    struct ShownPage {
        GeneratorPair start;
        std::vector<TripleRow> rows;
    };
    std::optional<ShownPage> shownPage_;
    // The row the table's menu was opened on: the first when the keyboard opened it.
    int menuRow_ = 0;
};

} // namespace velmora
