#include "artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

QPixmap transparentPixmap(QSize logicalSize, qreal devicePixelRatio) {
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap MakerLogo(qreal devicePixelRatio) {
    QPixmap logo = transparentPixmap({LogoWidth, LogoHeight}, devicePixelRatio);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A dark blue swoosh under the name.
    QPainterPath swoosh;
    swoosh.moveTo(1, 17);
    swoosh.quadTo(40, 12, 78, 17);
    painter.setPen(QPen(QColor(0, 51, 153), 1.5));
    painter.drawPath(swoosh);

    // The GO button's font: no further face or glyph cache to load at start-up.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 51, 153));
    painter.drawText(QRect(0, 0, LogoWidth, LogoHeight - 3), Qt::AlignCenter,
                     QStringLiteral("Velmora"));
    return logo;
}

void PaintAppIcon(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Right angle at the lower right, hypotenuse rising from the lower left.
    const QPolygon triangle({QPoint(3, 22), QPoint(24, 22), QPoint(24, 4)});
    painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(triangle);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::red);
    painter.drawText(QRect(8, 23, 12, 9), Qt::AlignCenter, QStringLiteral("A"));
    painter.drawText(QRect(25, 9, 7, 9), Qt::AlignCenter, QStringLiteral("B"));
    painter.drawText(QRect(4, 3, 10, 9), Qt::AlignCenter, QStringLiteral("C"));
    painter.restore();
}

QIcon AppIcon() {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap = transparentPixmap({IconSize, IconSize}, ratio);
        QPainter painter(&pixmap);
        PaintAppIcon(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace velmora
