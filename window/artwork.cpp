#include "window/artwork.h"

#include "window/window_layout.h"
#include "window/window_texts.h"

#include <QFont>
#include <QIconEngine>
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

QPixmap makerLogo(qreal devicePixelRatio) {
    const QSize size = layout::LogoGeometry.size();
    QPixmap logo = transparentPixmap(size, devicePixelRatio);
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
    painter.setFont(layout::fontOf(layout::GoFont));
    painter.setPen(QColor(0, 51, 153));
    painter.drawText(QRect(0, 0, size.width(), size.height() - 3), Qt::AlignCenter,
                     QString::fromUtf8(AppTitle));
    return logo;
}

void paintAppIcon(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Right angle at the lower right, hypotenuse rising from the lower left.
    const QPolygon triangle({QPoint(3, 22), QPoint(24, 22), QPoint(24, 4)});
    painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(triangle);

    painter.setFont(layout::fontOf(layout::IconLetterFont));
    painter.setPen(Qt::red);
    painter.drawText(QRect(8, 23, 12, 9), Qt::AlignCenter, QStringLiteral("A"));
    painter.drawText(QRect(25, 9, 7, 9), Qt::AlignCenter, QStringLiteral("B"));
    painter.drawText(QRect(4, 3, 10, 9), Qt::AlignCenter, QStringLiteral("C"));
    painter.restore();
}

namespace {

// Paints the icon at whatever size and pixel ratio is asked for, when it is asked for: sharp on
// any screen, and nothing is drawn where the platform shows no icon.
class AppIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(qreal(rect.width()) / IconSize, qreal(rect.height()) / IconSize);
        paintAppIcon(*painter);
        painter->restore();
    }

    // size is in device pixels; QIcon sets the pixel ratio on what it gets back.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new AppIconEngine; }
};

} // namespace

QIcon appIcon() {
    // QIcon owns its engine.
    return QIcon(new AppIconEngine);
}

} // namespace velmora
