#include "window/common/web_link.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace velmora {

WebLink::WebLink(const QUrl& address, QWidget* parent) : ClickableImage(parent), address_(address) {
    // The address is escaped: rich text here shows it and carries nothing of its own.
    const QString shown = address.toDisplayString();
    setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(shown.toHtmlEscaped()));
    setTextFormat(Qt::RichText);
    setAccessibleName(shown);
    // The label's own link handling would put a second stop, inside it, in the Tab order.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Whether a browser opened is the desktop's business; a failure is not reported.
    connect(this, &ClickableImage::clicked, this,
            [address] { QDesktopServices::openUrl(address); });
}

void WebLink::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier) {
        activate();
        return;
    }
    ClickableImage::keyPressEvent(event);
}

void WebLink::paintEvent(QPaintEvent* event) {
    ClickableImage::paintEvent(event);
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

} // namespace velmora
