#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <utility>

namespace velmora {

// A label of lines (a working, a line a step) that the keyboard reads line by line: Tab reaches
// it, Up and Down move to the line before and after, Ctrl+Home and Ctrl+End to the first and
// last; the line the keyboard is on is shown selected while it has the focus, and
// screen readers read each line as the keyboard comes to it. The mouse selects as in any label.
class LineByLineText : public QLabel {
    Q_OBJECT

public:
    explicit LineByLineText(QWidget* parent);

    // Shows lines (separated by '\n'), the keyboard back on the first.
    void showLines(const QString& lines);
    // The line the keyboard is on, from 0, and where it starts in the text.
    [[nodiscard]] int currentLine() const { return current_; }
    [[nodiscard]] int currentLineStart() const;
    // Puts the keyboard on a line (kept within the lines) and says it to screen readers.
    void moveToLine(int line);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The line a key moves to, or -1 for a key that moves none.
    [[nodiscard]] int lineAfterKey(int key, Qt::KeyboardModifiers modifiers) const;
    void markCurrentLine();

    int current_ = 0;
};

// What screen readers read of it: a read-only text whose caret is at the start of the line the
// keyboard is on, its text in the window's language.
class LineByLineTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LineByLineTextAccessible(LineByLineText* text);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void addSelection(int, int) override {}
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int cursorPosition() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int selectionCount() const override { return 0; }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    // By lines as the working's steps: each ends at its line break.
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                           int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* startOffset, int* endOffset) const override;
    void removeSelection(int) override {}
    void setCursorPosition(int position) override;
    void setSelection(int, int, int) override {}
    [[nodiscard]] int characterCount() const override;
    void scrollToSubstring(int, int) override {}

private:
    [[nodiscard]] LineByLineText* lines() const;
    // Where the line that holds offset starts and ends, its line break in it; (-1, -1) outside.
    [[nodiscard]] std::pair<int, int> lineSpanAt(int offset) const;
    [[nodiscard]] QString lineAt(int offset, int* startOffset, int* endOffset) const;
};

} // namespace velmora
