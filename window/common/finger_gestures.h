#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

class QTouchEvent;

namespace velmora {

// What fingers do on a touch screen, read from the touch events of one widget or window: a tap,
// a double tap, one finger dragged, or two pinching. A finger that moves less than the
// platform's drag distance taps; once a second finger comes down, the touch is a pinch until
// every finger is lifted.
class FingerGestures : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Reads a TouchBegin, TouchUpdate, TouchEnd or TouchCancel; positions are the event's.
    void read(const QTouchEvent& event);

signals:
    void tapped(QPointF position);
    // A second tap soon after a first, near it (the first was told as tapped).
    void doubleTapped(QPointF position);
    // The finger moved by delta since it was last told.
    void dragged(QPointF delta);
    void pinchStarted(QPointF middle);
    // scale: the fingers' distance now over their distance when the pinch started.
    void pinched(qreal scale, QPointF middle);
    void pinchFinished();

private:
    enum class Touch { None, Pressed, Dragging, Pinching };
    struct Tap {
        QPointF position;
        quint64 time;
    };

    void lifted(QPointF position, quint64 time);

    Touch touch_ = Touch::None;
    QPointF pressedAt_;
    QPointF lastPosition_;
    qreal startDistance_ = 0;
    std::optional<Tap> lastTap_;
};

} // namespace velmora
