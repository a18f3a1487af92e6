#pragma once

#include <QLabel>

namespace velmora {

// A picture (or text) that reports a click of the left mouse button released over it, or an
// activation by assistive technology.
class ClickableImage : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Does what a click does.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace velmora
