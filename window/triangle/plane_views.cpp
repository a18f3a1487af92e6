#include "window/triangle/plane_views.h"

#include "presentation/pair_views.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/triangle/triangle_names.h"
#include "window/triangle/triangle_texts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

const QColor Ink = Qt::black;
// Accent marks the result in both drawings, the square or the point on the circle; SecondAccent
// marks what leads to it, the point x + yi or the crossing at y/x.
const QColor Accent = Qt::darkBlue;
const QColor SecondAccent(170, 40, 40);

// A label beside a point, kept inside the area.
void drawLabel(QPainter& painter, QPointF at, const QString& label, QSizeF area,
               bool leftOfPoint = false) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QSizeF size(metrics.horizontalAdvance(label) + 2, metrics.height());
    QPointF corner = leftOfPoint ? at + QPointF(-size.width() - 6, -size.height() - 2)
                                 : at + QPointF(6, -size.height() - 2);
    corner.setX(std::clamp(corner.x(), 0.0, std::max(0.0, area.width() - size.width())));
    corner.setY(std::clamp(corner.y(), 0.0, std::max(0.0, area.height() - size.height())));
    // On the page's white: no line or arc drawn earlier crosses it.
    painter.fillRect(QRectF(corner, size), Qt::white);
    painter.drawText(QRectF(corner, size), Qt::AlignCenter, label);
}

// A name on an arc about the origin, at the angle (in degrees) where it is written.
void drawArcName(QPainter& painter, QPointF origin, double radius, double degrees,
                 const QString& name) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double along = degrees * std::numbers::pi / 180;
    // Just outside the arc, its middle on the angle's ray.
    const double out = radius + metrics.height() * 0.6;
    // Above the axis, however small the angle.
    const QPointF centre =
        origin +
        QPointF(out * std::cos(along), -std::max(out * std::sin(along), metrics.height() * 0.6));
    const QSizeF size(metrics.horizontalAdvance(name) + 2, metrics.height());
    const QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
    painter.fillRect(box, Qt::white);
    painter.drawText(box, Qt::AlignCenter, name);
}

// Leaves the painter without a pen, so set one before drawing lines or text after it. The brush is
// cleared so that later shapes are not filled.
void drawDot(QPainter& painter, QPointF at, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(at, 3.5, 3.5);
    painter.setBrush(Qt::NoBrush);
}

// Where a complex number lies in a drawing of the first quadrant: origin at 0, scale pixels to 1.
struct ComplexPlane {
    QPointF origin;
    double scale;

    [[nodiscard]] QPointF at(double re, double im) const {
        return origin + QPointF(re * scale, -im * scale);
    }
};

// The axes, named Re and Im, and the quarter circle of radius c on which the square lies.
void drawQuadrant(QPainter& painter, const ComplexPlane& plane, double c,
                  const QFontMetricsF& metrics) {
    painter.setPen(QPen(Ink, 1));
    painter.drawLine(plane.origin, plane.at(c * 1.02, 0));
    painter.drawLine(plane.origin, plane.at(0, c * 1.02));
    const double reWidth = metrics.horizontalAdvance(QStringLiteral("Re"));
    painter.drawText(
        QRectF(plane.at(c * 1.02, 0) - QPointF(reWidth, -2), QSizeF(reWidth + 2, metrics.height())),
        QStringLiteral("Re"));
    painter.drawText(plane.at(0, c * 1.02) + QPointF(4, metrics.ascent()), QStringLiteral("Im"));
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawArc(QRectF(plane.at(-c, c), plane.at(c, -c)), 0, 90 * 16);
}

// The pair's angle θ and its square's 2θ as arcs, each named with its angle: squaring doubles
// it.
void drawDoubledAngle(QPainter& painter, const ComplexPlane& plane, GeneratorPair pair, double c,
                      const QFontMetricsF& metrics) {
    const double x = pair.x;
    const double y = pair.y;
    const double angle = std::atan2(y, x) * 180 / std::numbers::pi;
    // The arcs far enough apart for their names, θ's beyond a point close to the origin.
    const double small = std::max(2.5 * metrics.height(), std::hypot(x, y) * plane.scale * 0.6);
    const double large = std::max(small + 2 * metrics.height(), c * plane.scale * 0.25);
    const QPointF origin = plane.origin;
    painter.setPen(QPen(SecondAccent, 1));
    painter.drawArc(QRectF(origin - QPointF(small, small), QSizeF(2 * small, 2 * small)), 0,
                    qRound(angle * 16));
    painter.setPen(QPen(Accent, 1));
    painter.drawArc(QRectF(origin - QPointF(large, large), QSizeF(2 * large, 2 * large)), 0,
                    qRound(2 * angle * 16));
    painter.setPen(SecondAccent);
    drawArcName(painter, origin, small, angle / 2, QStringLiteral("\u03b8"));
    painter.setPen(Accent);
    drawArcName(painter, origin, large, angle, QStringLiteral("2\u03b8"));
}

} // namespace

PlaneView::PlaneView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PlaneView::showPair(GeneratorPair pair) {
    pair_ = pair;
    update();
}

QSize PlaneView::minimumSizeHint() const {
    // Counted in characters and lines of the font, so the view asks for more room as the font
    // grows.
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 30, metrics.height() * 12};
}

QSize PlaneView::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 40, metrics.height() * 16};
}

void PlaneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The inks are fixed dark colours, so the ground is white under any palette.
    painter.fillRect(rect(), Qt::white);
    paintInto(painter, size());
}

QImage PlaneView::picture() const {
    // The image has the screen's real pixels but is drawn in the widget's units: a view of 300 by
    // 200 at ratio 2 gives 600 by 400 pixels, and paintInto still works in 300 by 200. A new
    // QImage's pixels are not initialised, so it must be filled, and its painter does not have the
    // widget's font until given it.
    QImage image(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatioF());
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font());
    paintInto(painter, size());
    return image;
}

GaussianSquareView::GaussianSquareView(QWidget* parent) : PlaneView(parent) {
    setObjectName(QLatin1String(object_name::GaussianSquareDrawing));
    setAccessibleName(translated(GaussianSquareName));
}

void GaussianSquareView::paintInto(QPainter& painter, QSizeF area) const {
    const double x = pair().x;
    const double y = pair().y;
    const TriangleSides sides = sidesOf(pair());
    const auto a = static_cast<double>(sides.a);
    const auto b = static_cast<double>(sides.b);
    const auto c = static_cast<double>(sides.c);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double margin = metrics.height() * 1.5;
    // The first quadrant, with the square a + bi (|a + bi| = c) in reach.
    const ComplexPlane plane{
        QPointF(margin, area.height() - margin),
        std::min((area.width() - 2 * margin) / c, (area.height() - 2 * margin) / c)};

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawQuadrant(painter, plane, c, metrics);

    // The point, its square, and the angles: θ and 2θ.
    const QPointF point = plane.at(x, y);
    const QPointF square = plane.at(a, b);
    painter.setPen(QPen(SecondAccent, 1.5));
    painter.drawLine(plane.origin, point);
    painter.setPen(QPen(Accent, 1.5));
    painter.drawLine(plane.origin, square);
    drawDoubledAngle(painter, plane, pair(), c, metrics);
    drawDot(painter, point, SecondAccent);
    drawDot(painter, square, Accent);
    painter.setPen(SecondAccent);
    const QString pairName = QStringLiteral("%1 + %2i").arg(pair().x).arg(pair().y);
    if (point.y() > plane.origin.y() - 2 * metrics.height()) {
        // Close to the axis, among the arcs and their names: under the axis, below the point.
        const double width = metrics.horizontalAdvance(pairName) + 2;
        const QRectF below(std::max(0.0, point.x() - width / 2), plane.origin.y() + 2, width,
                           metrics.height());
        painter.drawText(below, Qt::AlignCenter, pairName);
    } else {
        drawLabel(painter, point, pairName, area);
    }
    painter.setPen(Accent);
    drawLabel(painter, square,
              QStringLiteral("(%1 + %2i)\u00b2 = %3 + %4i")
                  .arg(pair().x)
                  .arg(pair().y)
                  .arg(static_cast<qulonglong>(a))
                  .arg(static_cast<qulonglong>(b)),
              area, a * plane.scale > area.width() / 2);
    painter.restore();
}

UnitCircleView::UnitCircleView(QWidget* parent) : PlaneView(parent) {
    setObjectName(QLatin1String(object_name::UnitCircleDrawing));
    setAccessibleName(translated(UnitCircleName));
}

void UnitCircleView::paintInto(QPainter& painter, QSizeF area) const {
    const std::uint64_t x = pair().x;
    const std::uint64_t y = pair().y;
    const auto [a, b, c] = sidesOf(pair());
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double margin = metrics.height() * 1.5;
    // From (−1.1, −0.2) to (1.1, 1.1): the upper half circle and the point (−1, 0).
    const double scale =
        std::min((area.width() - 2 * margin) / 2.2, (area.height() - 2 * margin) / 1.3);
    const QPointF origin(area.width() / 2, area.height() - margin - 0.2 * scale);
    const auto at = [&](double across, double up) {
        return origin + QPointF(across * scale, -up * scale);
    };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1));
    painter.drawLine(at(-1.1, 0), at(1.1, 0));
    painter.drawLine(at(0, -0.15), at(0, 1.1));
    // The upper half, where the points of the triples lie.
    painter.setPen(QPen(Ink, 1.5));
    painter.drawArc(QRectF(at(-1, 1), at(1, -1)), 0, 180 * 16);

    const double pointX = double(a) / double(c);
    const double pointY = double(b) / double(c);
    const double slope = double(y) / double(x);
    // The line from (−1, 0) through the point, a little beyond it.
    painter.setPen(QPen(Accent, 1.5));
    painter.drawLine(at(-1, 0), at(pointX + 0.1, slope * (pointX + 1.1)));
    drawDot(painter, at(-1, 0), Ink);
    drawDot(painter, at(0, slope), SecondAccent);
    drawDot(painter, at(pointX, pointY), Accent);
    painter.setPen(Ink);
    const QString start = QStringLiteral("(\u22121, 0)");
    painter.drawText(QRectF(at(-1, 0) + QPointF(-metrics.horizontalAdvance(start) / 2, 4),
                            QSizeF(metrics.horizontalAdvance(start) + 2, metrics.height())),
                     Qt::AlignCenter, start);
    // The axes are u and v: x and y name the pair.
    painter.drawText(at(1.1, 0) + QPointF(-metrics.horizontalAdvance(QStringLiteral("u")) - 2,
                                          metrics.ascent() + 2),
                     QStringLiteral("u"));
    painter.drawText(at(0, 1.1) + QPointF(4, metrics.ascent()), QStringLiteral("v"));
    // The point where the line crosses the v axis, (0, y/x), and the line named by its slope,
    // above its middle.
    const QString slopeText = qtText(fractionText(y, x));
    painter.setPen(SecondAccent);
    drawLabel(painter, at(0, slope), QStringLiteral("(0, %1)").arg(slopeText), area, true);
    drawLabel(painter, at(-0.5, slope / 2), translated(SlopeLabel).arg(slopeText), area, true);
    painter.setPen(Accent);
    drawLabel(
        painter, at(pointX, pointY),
        QStringLiteral("(%1, %2)").arg(qtText(fractionText(a, c)), qtText(fractionText(b, c))),
        area, pointX > 0.3);
    painter.restore();
}

} // namespace velmora
