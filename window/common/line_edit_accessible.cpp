#include "window/common/line_edit_accessible.h"

#include "window/common/qt_text.h"
#include "window/common/screen_reader.h"
#include "window/common/window_texts.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace velmora {

namespace {

// The line edit's own child that holds its text and tells of its changes.
QObject* textControlOf(QLineEdit& box) {
    for (QObject* child : box.children()) {
        if (child->inherits("QWidgetLineControl")) {
            return child;
        }
    }
    return nullptr;
}

// A box selects its text as Tab brings the keyboard in, before Qt tells screen readers that the
// focus moved. Here the box selects as it does, at once (typing goes on replacing it), and
// screen readers hear of the selection just after the focus. (The box left drops its selection
// before, as it should: Orca says "Text unselected" of it first.)
class SelectionSaidAfterFocus : public QObject {
public:
    explicit SelectionSaidAfterFocus(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || delivering_ || event->type() != QEvent::FocusIn ||
            !screenReaderListens() ||
            !selectsAllOnFocus(static_cast<const QFocusEvent*>(event)->reason()) ||
            !box_->inputMask().isEmpty() || box_->hasSelectedText()) {
            return false;
        }
        delivering_ = true;
        selectTellingAfterFocus(*box_, [this, event] { QCoreApplication::sendEvent(box_, event); });
        delivering_ = false;
        return true;
    }

private:
    QLineEdit* box_;
    bool delivering_ = false;
};

} // namespace

bool selectsAllOnFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

void selectTellingAfterFocus(QLineEdit& box, const std::function<void()>& selecting) {
    // The box's text control tells of the selection as it is made: quiet while the box takes
    // the focus, then told once Qt has said where the focus is.
    QObject* control = textControlOf(box);
    const bool wasBlocked = control != nullptr && control->blockSignals(true);
    selecting();
    if (control != nullptr) {
        control->blockSignals(wasBlocked);
    }
    box.update();
    QMetaObject::invokeMethod(
        &box,
        [target = &box] {
            const int start = target->selectionStart();
            QAccessibleTextSelectionEvent selected(target, start,
                                                   start + target->selectionLength());
            selected.setCursorPosition(target->cursorPosition());
            QAccessible::updateAccessibility(&selected);
        },
        Qt::QueuedConnection);
}

QString languageAttributes(int length, int* startOffset, int* endOffset) {
    *startOffset = 0;
    *endOffset = length;
    return QStringLiteral("language:%1;").arg(translated(LanguageTag));
}

LineEditAccessible::LineEditAccessible(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
    // Made when a screen reader first asks for the box; the box owns it.
    new SelectionSaidAfterFocus(box);
}

QLineEdit* LineEditAccessible::box() const {
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::shownText() const {
    switch (box()->echoMode()) {
    case QLineEdit::Normal:
        return box()->text();
    case QLineEdit::NoEcho:
        return {};
    default:
        return QString(box()->text().size(), u'*');
    }
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
    QString said = kind == QAccessible::Value ? shownText() : QString();
    if (said.isEmpty()) {
        said = QAccessibleWidget::text(kind);
    }
    if (said.isEmpty() && kind == QAccessible::Description) {
        said = box()->placeholderText();
    }
    return said;
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    box()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset); // a box has one selection
}

QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
    return languageAttributes(characterCount(), startOffset, endOffset);
}

int LineEditAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

QRect LineEditAccessible::characterRect(int offset) const {
    // Where the box draws its text, as near as its public measures tell: after its frame, its
    // own margin of two pixels and the text margins, for text that fits (the boxes' does).
    const QString shown = box()->displayText();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    const QFontMetrics metrics(box()->font());
    const int frame = box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box());
    const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
    const int width = metrics.horizontalAdvance(shown);
    const int left =
        box()->alignment().testFlag(Qt::AlignRight)     ? inside.right() - frame - 2 - width
        : box()->alignment().testFlag(Qt::AlignHCenter) ? inside.center().x() - width / 2
                                                        : inside.left() + frame + 2;
    const int x = left + metrics.horizontalAdvance(shown.left(offset));
    const int top = inside.center().y() - metrics.height() / 2;
    const QRect local(x, top, metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    return {box()->mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + box()->selectionLength();
    }
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    return startOffset > endOffset ? QString()
                                   : shownText().mid(startOffset, endOffset - startOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void LineEditAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int LineEditAccessible::characterCount() const {
    return static_cast<int>(shownText().size());
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The box scrolls to show its cursor: to the end, then back to the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    box()->setText(box()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace velmora
