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
            pressedAt_ = press.position().toPoint();
            hold_.start();
        }
        break;
    }
    case QEvent::MouseMove: {
        const QPoint moved = static_cast<const QMouseEvent*>(event)->position().toPoint();
        if (hold_.isActive() && (moved - pressedAt_).manhattanLength() >=
                                    QGuiApplication::styleHints()->startDragDistance()) {
            hold_.stop();
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Hide:
        hold_.stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
