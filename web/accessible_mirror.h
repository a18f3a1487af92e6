#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <emscripten/val.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QAccessibleEvent;
class QAccessibleInterface;
class QComboBox;
class QLineEdit;
class QMenu;
class QSpinBox;
class QTabBar;
class QTableWidget;
class QMessageBox;
class QWidget;

namespace velmora {

class MainWindow;
class WebLink;

// Screen readers read nothing of the canvas the page draws the window into, so the page carries
// the window again in plain HTML, hidden from sight the accessible way (clipped to nothing, not
// undisplayed): the boxes X and Y, labelled, with GO and reset between them in the window's Tab
// order; the message line, spoken as it changes; the table with its caption and column
// headings; the table's menu as buttons; and, while it is open, the error box as an alert with
// its OK. Every other window is carried as its accessible tree describes it, which is what a
// screen reader reads of it on the desktop, kept up by the tree's events
// (web/described_window.cpp, its parts in web/described_parts.cpp).
//
// Every HTML control has its twin in the window and no logic of its own: what is typed or
// pasted into a box goes to its twin through the window's key filter, a click presses the twin,
// and focusing a control gives the window's focus to its twin, so the keyboard is at one place
// for a person who sees the window and one who hears the page. The window tells the mirror what
// it shows; text goes into the page as text, never as markup.
class AccessibleMirror : public QObject {
    Q_OBJECT

public:
    AccessibleMirror(MainWindow& window, QObject* parent);
    ~AccessibleMirror() override;
    AccessibleMirror(const AccessibleMirror&) = delete;
    AccessibleMirror& operator=(const AccessibleMirror&) = delete;

    // An event of the page (a click, a focus, typing, a paste, a key) on one of the mirror's
    // controls, handed on to its twin.
    void hear(const emscripten::val& event);
    // A change a window tells screen readers of (a text, a description, a control shown).
    void hearWindowChange(const QAccessibleEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Twin {
        QPointer<QObject> control;
        emscripten::val element;
    };

    // A table captioned so, under the six column headings; returns its body.
    static emscripten::val appendTripleTable(const emscripten::val& parent, const QString& caption);
    // A control of tag standing for control, heard through the twins' list.
    emscripten::val appendTwin(const emscripten::val& parent, const char* tag, QObject* control);
    // Puts element in the twins' list for control (in a place a gone element left); its index.
    std::size_t placeTwin(QObject* control, const emscripten::val& element);
    // A labelled box for box (or nothing without one); its value follows the box's text.
    emscripten::val appendBox(const emscripten::val& parent, QLineEdit* box, const QString& label);
    // A button for a button or a window's Close; the window's buttons follow their enabling.
    emscripten::val appendButton(const emscripten::val& parent, QObject* control,
                                 const QString& caption);
    // A check box for a checkable button, and a select for a choice, labelled; both follow
    // their twins.
    void appendCheckBox(const emscripten::val& parent, QAbstractButton* checkBox);
    void appendChoice(const emscripten::val& parent, QComboBox* choice, const QString& label);
    emscripten::val appendNumberBox(const emscripten::val& parent, QSpinBox* box,
                                    const QString& label);
    void appendTable(MainWindow& window);
    void appendTableActions(MainWindow& window);
    // The table's menu's items that can be chosen, in order (a JavaScript array).
    [[nodiscard]] emscripten::val tableMenuItems() const;
    // Makes this item the menu's one stop in the Tab order, or, when it is none of them, keeps
    // the stop where it was (or the first item).
    void setTableMenuTabStop(const emscripten::val& wanted);
    // The arrows, Home and End, in the menu, move the keyboard among its items; whether key was
    // one of them.
    bool moveInTableMenu(const QString& key);

    // The page's keys for the table's menu and its actions, heard anywhere in the mirror;
    // whether one was.
    bool hearPageKey(const emscripten::val& event);
    // The window's key a page's key event stands for: Ctrl with a character, Page Up and Down,
    // F1 to F12; none for the keys the mirror's controls use.
    [[nodiscard]] static std::optional<QKeySequence> windowKeyOf(const emscripten::val& event);
    void hearOnBox(QLineEdit& box, const emscripten::val& element, const emscripten::val& event);
    // A number box's twin: the keyboard, and a number typed and left.
    void hearOnNumberBox(QSpinBox& box, const emscripten::val& element, const std::string& type);
    // The twin an element of the mirror stands for, while its control is there.
    [[nodiscard]] std::optional<Twin> twinOf(const emscripten::val& element) const;
    // The window's modal box, shown or gone: it speaks as an alert, and holds the keyboard.
    void showAlert(QMessageBox& box);
    void removeAlert();
    // The twin made once for control, its index for the many elements that stand for its parts.
    std::size_t twinIndexOf(QObject* control, const emscripten::val& element);
    // A table's cell, or a tab of a row of tabs, heard by its place.
    void hearOnCell(QTableWidget& table, const emscripten::val& event);
    void hearOnTab(QTabBar& tabs, const emscripten::val& event);
    // A section for a window open beside the main one, hidden while the window is.
    emscripten::val appendWindowSection(QWidget& window);
    // A button that closes the window: its own Close, or one that closes it.
    void appendCloseButton(const emscripten::val& section, QWidget& window);
    // Shows the section; when the window opened from the mirror, the keyboard goes to
    // focusTarget, as it goes into the window.
    void showSection(const emscripten::val& section, const emscripten::val& focusTarget);
    // Hides it; the keyboard, when it was there, goes back where it was before it showed.
    void hideSection(const emscripten::val& section);
    [[nodiscard]] bool keyboardIsInMirror() const;

    // A control, text, table or drawing of a described window, and its element (and a
    // drawing's description's); for lines, the text they show.
    struct DescribedPart {
        QPointer<QObject> object;
        emscripten::val element;
        emscripten::val detail;
        QString shown;
    };
    struct DescribedWindow {
        QPointer<QWidget> window;
        emscripten::val section = emscripten::val::undefined();
        emscripten::val body = emscripten::val::undefined();
        std::vector<DescribedPart> parts;
        std::vector<const QObject*> shape;  // what is in it, in order
        std::unique_ptr<QObject> followers; // owns what keeps its parts up, made with them
    };
    void startHearingWindows();
    // The section of a window with none of its own, made from its accessible tree.
    void showDescribed(QWidget& window);
    void describe(DescribedWindow& described);
    void describeChildren(QAccessibleInterface& node, const emscripten::val& parent,
                          DescribedWindow& described);
    // The part for a node that is neither text, a drawing nor a group: a control, tabs, a
    // table, a link, lines or a notice.
    emscripten::val appendPart(QAccessibleInterface& node, const emscripten::val& parent,
                               const QString& label);
    // A box, number box, choice, check box or button for the control node stands for.
    emscripten::val appendDescribedControl(QAccessibleInterface& node,
                                           const emscripten::val& parent, const QString& label);
    // A drawing: a named place for the keyboard, its description under it.
    emscripten::val appendDrawing(QAccessibleInterface& node, const emscripten::val& parent);
    // Text a line an element (a paragraph each, blank lines left out), so that a screen reader
    // reads it line by line, and the first line, where the keyboard goes, alone.
    static void setLines(const emscripten::val& element, const QString& text);
    // The element of lines set by setLines that takes the keyboard: its first line's words.
    [[nodiscard]] static emscripten::val firstLineOf(const emscripten::val& element);
    // Lines read one by one (a working, Help's), as node shows them.
    static emscripten::val appendLines(QAccessibleInterface& node, const emscripten::val& parent);
    // A web address as a link the browser opens in a new tab.
    static emscripten::val appendLink(const WebLink& link, const emscripten::val& parent);
    // A table of cells as the window shows them, under its column headings: a box for each
    // cell to fill in, text for the others; its rows again when their count changed.
    emscripten::val appendCellTable(QTableWidget& table, const QString& name,
                                    const emscripten::val& parent);
    void fillCellTable(const emscripten::val& element, QTableWidget& table);
    // A row of tabs as buttons that choose them, the chosen one pressed and the one stop of the
    // Tab order; returns the chosen one.
    emscripten::val appendTabs(QTabBar& tabs, const emscripten::val& parent);
    // Where the keyboard goes as a described window opens: where the window has it, or, where
    // that is a button (which says nothing of the window), the window's heading.
    [[nodiscard]] emscripten::val openingFocusOf(const DescribedWindow& described) const;
    // Each described window in sight as it is now: its parts' texts, or all of it again when
    // what it holds changed.
    void refreshDescribed();
    void refreshParts(DescribedWindow& described);
    // The described window whose section holds element, if any.
    [[nodiscard]] QWidget* describedWindowAt(const emscripten::val& element) const;
    // Esc in a described window closes it, as in the window; whether it did.
    bool closeDescribedOnEscape(const emscripten::val& event);
    // A drawing's keys (the arrows, Enter, letters, + and -), handed on to it.
    void hearOnView(QWidget& view, const emscripten::val& event);
    // What the twins' connections are made with: the described window being made, or this.
    [[nodiscard]] QObject* follower();

    emscripten::val root_;
    emscripten::val mainPart_;     // all but the alert
    emscripten::val tableActions_; // the table's menu
    QPointer<QMenu> tableMenu_;
    QPointer<MainWindow> window_;
    emscripten::val messageLine_; // a polite live region
    std::vector<std::vector<emscripten::val>> cells_;
    std::vector<Twin> twins_;
    emscripten::val alert_;
    QPointer<QMessageBox> alertBox_;
    std::size_t twinsBeforeAlert_ = 0;
    emscripten::val focusBeforeAlert_;
    std::vector<std::unique_ptr<DescribedWindow>> described_;
    QObject* building_ = nullptr;
    bool describedRefreshAsked_ = false;
};

} // namespace velmora
