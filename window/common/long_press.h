#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <chrono>

class QWidget;

namespace velmora {

// A finger held still on a widget, as a touch screen's long press: what a right-click is to a
// mouse. Only touches count (a mouse button held down is a click), and a finger that moves
// (a drag), lifts before the time is up (a tap, a double tap) or has the widget zoomed under it
// (a pinch) makes none.
class LongPress : public QObject {
    Q_OBJECT

public:
    // As long as Android and iPadOS hold before they open a menu.
    static constexpr std::chrono::milliseconds HoldTime{500};

    // Watches target, which owns it.
    explicit LongPress(QWidget& target);

signals:
    // Where the finger was held, in the target's coordinates.
    void longPressed(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer hold_;
    QPoint pressedAt_;
    QPoint pressedOnScreenAt_;
};

} // namespace velmora
