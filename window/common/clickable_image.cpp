/*
 * Emits clicked() when the left button is released inside the label, then lets QLabel handle the
 * event.
 */
#include "window/common/clickable_image.h"

#include <QMouseEvent>

namespace velmora {

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

} // namespace velmora
