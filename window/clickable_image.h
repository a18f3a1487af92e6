#pragma once

#include <QLabel>

namespace velmora {

// A picture that reports a click of the left mouse button released over it.
class ClickableImage : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace velmora
