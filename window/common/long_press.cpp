/*
 * Times a finger's press on the target and emits longPressed if it lasts. The event filter starts
 * hold_ on the press and stops it on whatever breaks the hold. It only watches: no event is kept
 * from the target.
 */
#include "window/common/long_press.h"

#include "window/common/finger.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

namespace velmora {

LongPress::LongPress(QWidget& target) : QObject(&target) {
    hold_.setSingleShot(true);
    hold_.setInterval(HoldTime);
    connect(&hold_, &QTimer::timeout, this, [this] { emit longPressed(pressedAt_); });
    target.installEventFilter(this);
}

bool LongPress::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& press = *static_cast<const QMouseEvent*>(event);
        if (isFromFinger(press) && press.button() == Qt::LeftButton) {
            // The press is kept twice: longPressed reports the position in the widget, while moves
            // are measured from the one on the screen.
            pressedAt_ = press.position().toPoint();
            pressedOnScreenAt_ = press.globalPosition().toPoint();
            hold_.start();
        }
        break;
    }
    case QEvent::MouseMove: {
        // On the screen: a finger that drags the page along with the widget moves too.
        const QPoint moved = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
        if (hold_.isActive() && (moved - pressedOnScreenAt_).manhattanLength() >=
                                    QGuiApplication::styleHints()->startDragDistance()) {
            hold_.stop();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    // A quick second press comes as a double click instead of a press, so it starts no hold.
    case QEvent::MouseButtonDblClick:
    case QEvent::Hide:
    case QEvent::Resize: // zoomed under the finger, as by a pinch
        hold_.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
