#include "window/common/line_by_line_text.h"

#include "window/common/line_edit_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

namespace velmora {

namespace {

QStringList linesOf(const QString& text) {
    return text.split(u'\n');
}

// Where line starts in text, and how long it is.
std::pair<int, int> lineSpan(const QString& text, int line) {
    int start = 0;
    const QStringList lines = linesOf(text);
    for (int before = 0; before < line && before < lines.size(); ++before) {
        start += static_cast<int>(lines[before].size()) + 1;
    }
    const int length = line < lines.size() ? static_cast<int>(lines[line].size()) : 0;
    return {start, length};
}

} // namespace

LineByLineText::LineByLineText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The mouse selects; the keys move from line to line, here, and Tab comes in.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
}

void LineByLineText::showLines(const QString& lines) {
    const QString before = text();
    setText(lines);
    // A label named apart from its text tells screen readers nothing of a new text.
    if (QAccessible::isActive() && before != lines) {
        QAccessibleTextUpdateEvent updated(this, 0, before, lines);
        QAccessible::updateAccessibility(&updated);
    }
    current_ = 0;
    if (hasFocus()) {
        markCurrentLine();
    }
}

int LineByLineText::currentLineStart() const {
    return lineSpan(text(), current_).first;
}

int LineByLineText::lineAfterKey(int key, Qt::KeyboardModifiers modifiers) const {
    // Ctrl+Home and Ctrl+End, as in a text: screen readers read the line they come to (Home and
    // End alone, the line's own start and end, they read a character of).
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const int last = static_cast<int>(linesOf(text()).size()) - 1;
    if (held == Qt::NoModifier && key == Qt::Key_Up) {
        return std::max(0, current_ - 1);
    }
    if (held == Qt::NoModifier && key == Qt::Key_Down) {
        return std::min(last, current_ + 1);
    }
    if (held == Qt::ControlModifier && key == Qt::Key_Home) {
        return 0;
    }
    if (held == Qt::ControlModifier && key == Qt::Key_End) {
        return last;
    }
    return -1;
}

bool LineByLineText::event(QEvent* event) {
    // The keys that move from line to line are this label's while it has the keyboard, before
    // its window's shortcuts on them (the Triangle's Up and Down change the row).
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (lineAfterKey(key->key(), key->modifiers()) >= 0) {
            event->accept();
            return true;
        }
    }
    return QLabel::event(event);
}

void LineByLineText::keyPressEvent(QKeyEvent* event) {
    const int line = lineAfterKey(event->key(), event->modifiers());
    if (line < 0) {
        QLabel::keyPressEvent(event);
        return;
    }
    moveToLine(line);
}

void LineByLineText::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    markCurrentLine();
}

void LineByLineText::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    // The line stays where it was for the keyboard's return, unmarked.
    setSelection(0, 0);
}

void LineByLineText::moveToLine(int line) {
    current_ = std::clamp(line, 0, static_cast<int>(linesOf(text()).size()) - 1);
    markCurrentLine();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, currentLineStart());
        QAccessible::updateAccessibility(&moved);
    }
}

void LineByLineText::markCurrentLine() {
    const auto [start, length] = lineSpan(text(), current_);
    setSelection(start, length);
}

LineByLineTextAccessible::LineByLineTextAccessible(LineByLineText* text)
    : QAccessibleWidget(text, QAccessible::EditableText) {
}

LineByLineText* LineByLineTextAccessible::lines() const {
    return static_cast<LineByLineText*>(widget());
}

QString LineByLineTextAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Value ? lines()->text() : QAccessibleWidget::text(kind);
}

QAccessible::State LineByLineTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void* LineByLineTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString LineByLineTextAccessible::attributes(int, int* startOffset, int* endOffset) const {
    return languageAttributes(characterCount(), startOffset, endOffset);
}

int LineByLineTextAccessible::cursorPosition() const {
    return lines()->currentLineStart();
}

QRect LineByLineTextAccessible::characterRect(int offset) const {
    // Near where the label draws it, line under line from its top left, as a line that does not
    // wrap would stand: enough for a screen reader's review of the screen.
    const QString all = lines()->text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    const QFontMetrics metrics(lines()->font());
    const QRect inside = lines()->contentsRect().marginsRemoved(
        QMargins(lines()->margin(), lines()->margin(), lines()->margin(), lines()->margin()));
    const int lineStart =
        offset == 0 ? 0 : static_cast<int>(all.lastIndexOf(u'\n', offset - 1)) + 1;
    int top = inside.top();
    if (lineStart > 0) {
        for (const QString& line : linesOf(all.left(lineStart - 1))) {
            top += metrics
                       .boundingRect(QRect(0, 0, inside.width(), QWIDGETSIZE_MAX),
                                     Qt::AlignLeft | Qt::TextWordWrap,
                                     line.isEmpty() ? QStringLiteral(" ") : line)
                       .height();
        }
    }
    const int left =
        inside.left() + metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
    const QRect local(left, top, metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return {lines()->mapToGlobal(local.topLeft()), local.size()};
}

QString LineByLineTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                               int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    }
    return lineAt(offset, startOffset, endOffset);
}

QString LineByLineTextAccessible::textBeforeOffset(int offset,
                                                   QAccessible::TextBoundaryType boundary,
                                                   int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    const auto [start, end] = lineSpanAt(offset);
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return lineAt(start - 1, startOffset, endOffset);
}

QString LineByLineTextAccessible::textAfterOffset(int offset,
                                                  QAccessible::TextBoundaryType boundary,
                                                  int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    const auto [start, end] = lineSpanAt(offset);
    if (start < 0 || end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return lineAt(end, startOffset, endOffset);
}

std::pair<int, int> LineByLineTextAccessible::lineSpanAt(int offset) const {
    // A line a step of the working, with the line break that ends it; (-1, -1) outside the text.
    const QString all = lines()->text();
    if (offset < 0 || offset > all.size()) {
        return {-1, -1};
    }
    const int start = offset == 0 ? 0 : static_cast<int>(all.lastIndexOf(u'\n', offset - 1)) + 1;
    const auto lineEnd = all.indexOf(u'\n', start);
    return {start, lineEnd < 0 ? static_cast<int>(all.size()) : static_cast<int>(lineEnd) + 1};
}

QString LineByLineTextAccessible::lineAt(int offset, int* startOffset, int* endOffset) const {
    const auto [start, end] = lineSpanAt(offset);
    *startOffset = start;
    *endOffset = end;
    return start < 0 ? QString() : lines()->text().mid(start, end - start);
}

QString LineByLineTextAccessible::text(int startOffset, int endOffset) const {
    return startOffset > endOffset ? QString()
                                   : lines()->text().mid(startOffset, endOffset - startOffset);
}

void LineByLineTextAccessible::setCursorPosition(int position) {
    // To the line that holds position.
    lines()->moveToLine(static_cast<int>(lines()->text().left(std::max(0, position)).count(u'\n')));
}

int LineByLineTextAccessible::characterCount() const {
    return static_cast<int>(lines()->text().size());
}

} // namespace velmora
