#include "window/common/web_link.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace velmora {

WebLink::WebLink(const QUrl& address, QWidget* parent) : QLabel(parent), address_(address) {
    // The address is escaped: rich text here shows it and carries nothing of its own.
    const QString shown = address.toDisplayString().toHtmlEscaped();
    setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(shown));
    setTextFormat(Qt::RichText);
    // The label's own link handling would put a second stop, inside it, in the Tab order.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void WebLink::open() const {
    QDesktopServices::openUrl(address_);
}

void WebLink::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier) {
        open();
        return;
    }
    QLabel::keyPressEvent(event);
}

void WebLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open();
    }
    QLabel::mouseReleaseEvent(event);
}

void WebLink::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Where the keyboard is, as the style frames a focused control.
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

WebLinkAccessible::WebLinkAccessible(WebLink* link) : QAccessibleWidget(link, QAccessible::Link) {
}

QString WebLinkAccessible::text(QAccessible::Text kind) const {
    const QString address = static_cast<WebLink*>(widget())->address().toDisplayString();
    return kind == QAccessible::Name ? address : QAccessibleWidget::text(kind);
}

QStringList WebLinkAccessible::actionNames() const {
    return {pressAction()};
}

void WebLinkAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        static_cast<WebLink*>(widget())->open();
    }
}

} // namespace velmora
