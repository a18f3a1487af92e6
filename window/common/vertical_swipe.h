#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace velmora {

// A finger drawn up or down across a widget and lifted, as on a touch screen to go to what is
// below or above. Only touches count (a mouse drag is not a swipe), and only a stroke that goes
// farther up or down than sideways, by at least MinimumLength.
class VerticalSwipe : public QObject {
    Q_OBJECT

public:
    static constexpr int MinimumLength = 40; // pixels

    // Watches target, which owns it.
    explicit VerticalSwipe(QWidget& target);

signals:
    void swipedUp();
    void swipedDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool tracking_ = false;
    QPoint pressedAt_;
};

} // namespace velmora
