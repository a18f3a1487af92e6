#include "window/common/artwork.h"

#include "window/common/window_layout.h"
#include "window/common/window_texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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
    // A painter scales by a pixmap's device pixel ratio only from 1 up: below it (a zoom under
    // 100 %) the logical units are scaled down here, or the logo is drawn too large and cut.
    const qreal scaledByPainter = std::max<qreal>(1, devicePixelRatio);
    painter.scale(devicePixelRatio / scaledByPainter, devicePixelRatio / scaledByPainter);

    // A dark blue swoosh under the name.
    QPainterPath swoosh;
    swoosh.moveTo(1, 17);
    swoosh.quadTo(40, 12, 78, 17);
    painter.setPen(QPen(QColor(0, 51, 153), 1.5));
    painter.drawPath(swoosh);

    // The GO button's face, drawn in the pixmap's own pixels at the size the zoom gives, and a
    // pixel smaller at a time while it is wider than its room: glyphs fitted to few pixels come
    // out wider than their share of the designed width ("Velmor" at 75 %).
    const QString name = QString::fromUtf8(AppTitle);
    const QRect room(0, 0, qRound(size.width() * devicePixelRatio),
                     qRound((size.height() - 3) * devicePixelRatio));
    QFont face = layout::fontOf(layout::GoFont);
    face.setPixelSize(std::max(1, qRound(face.pixelSize() * devicePixelRatio)));
    while (face.pixelSize() > 1 && QFontMetrics(face).horizontalAdvance(name) > room.width()) {
        face.setPixelSize(face.pixelSize() - 1);
    }
    painter.scale(1 / devicePixelRatio, 1 / devicePixelRatio); // the pixmap's own pixels
    painter.setFont(face);
    painter.setPen(QColor(0, 51, 153));
    painter.drawText(room, Qt::AlignCenter, name);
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
