#pragma once

#include <QAccessibleWidget>
#include <functional>

class QLineEdit;

namespace velmora {

// The attributes of a text of length characters, for screen readers: one run over all of it
// (from startOffset to endOffset), in the window's language ("language:de;").
[[nodiscard]] QString languageAttributes(int length, int* startOffset, int* endOffset);

// Whether a box that takes the keyboard for this reason selects its text (Tab, Shift+Tab, a key).
[[nodiscard]] bool selectsAllOnFocus(Qt::FocusReason reason);
// Runs selecting (a box taking the focus, which selects its text) with the box's word of the
// selection held back, and says it to screen readers just after they have heard of the focus,
// which Qt tells them after the box has taken it: Orca otherwise says the selection before the
// box and again with it ("1 selected, Y text, 1 selected").
void selectTellingAfterFocus(QLineEdit& box, const std::function<void()>& selecting);

// A text box as screen readers read it: what Qt's own presents (its text, caret, selection and
// editing), with its text in one run of attributes that names the language the program speaks.
// Qt's own gives every character a run of no length, from which Orca reads a box holding 13 as
// "1" (the end of the last run), and names no language, so a translated window's boxes are read
// in the screen reader's own.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box);

    // QAccessibleInterface
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int cursorPosition() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int selectionCount() const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] QLineEdit* box() const;
    // The text as the box shows it: a password box's as stars.
    [[nodiscard]] QString shownText() const;
};

} // namespace velmora
