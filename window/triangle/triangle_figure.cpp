#include "window/triangle/triangle_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// The widest labels any triple in range has: nine-digit sides and an angle like 89.999°.
const QString WidestSide = QStringLiteral("c = 999999999");
const QString WidestAngle = QStringLiteral("88.888\u00b0");

QRectF textRect(const QFontMetricsF& metrics, const QString& text) {
    return {QPointF(0, 0), QSizeF(metrics.horizontalAdvance(text), metrics.height())};
}

// c beside the middle of the hypotenuse, moved out along its normal (up and to the left) until
// its nearest corner clears the line; kept inside the area: a flat triangle's c goes no higher
// than the top margin allows.
QRectF hypotenuseLabel(const TriangleFigure& figure, double legA, double legB, const QRectF& cText,
                       double padding) {
    const QPointF middle = (figure.angleVertex + figure.topVertex) / 2;
    const double length = std::hypot(legB, legA);
    const QPointF normal = length > 0 ? QPointF(-legA / length, -legB / length) : QPointF(0, -1);
    const double clearance = std::abs(normal.x()) * cText.width() / 2 +
                             std::abs(normal.y()) * cText.height() / 2 + padding / 2;
    const QPointF centre = middle + normal * clearance;
    QRectF c = cText.translated(centre.x() - cText.width() / 2, centre.y() - cText.height() / 2);
    c.moveTop(std::max(c.top(), padding / 2));
    c.moveLeft(std::max(c.left(), padding / 2));
    return c;
}

} // namespace

QSizeF minimumFigureArea(const QFontMetricsF& metrics) {
    const double padding = metrics.height() / 2;
    const double side = metrics.horizontalAdvance(WidestSide);
    const double angle = metrics.horizontalAdvance(WidestAngle);
    // Room for the labels on every side of a triangle at least as large as they are.
    return {angle + 2 * side + 6 * padding, 6 * metrics.height() + 4 * padding};
}

TriangleFigure triangleFigure(const TripleRow& row, const QString& angleText, QSizeF area,
                              const QFontMetricsF& metrics) {
    TriangleFigure figure;
    figure.labels = {{{QStringLiteral("a = %1").arg(row.a), {}},
                      {QStringLiteral("b = %1").arg(row.b), {}},
                      {QStringLiteral("c = %1").arg(row.c), {}},
                      {angleText + u'\u00b0', {}}}};
    const double padding = metrics.height() / 2;
    const QRectF aText = textRect(metrics, figure.labels[0].text);
    const QRectF bText = textRect(metrics, figure.labels[1].text);
    const QRectF cText = textRect(metrics, figure.labels[2].text);
    const QRectF angleTextRect = textRect(metrics, figure.labels[3].text);

    // Margins that the labels outside the triangle take: the angle's on the left, a's on the
    // right, b's below, and room above and to the left for c's beside the hypotenuse.
    const double left = std::max(angleTextRect.width(), cText.width()) + 2 * padding;
    const double right = aText.width() + 2 * padding;
    const double top = cText.height() + 2 * padding;
    const double bottom = bText.height() + 2 * padding;
    const double width = std::max(area.width() - left - right, 1.0);
    const double height = std::max(area.height() - top - bottom, 1.0);
    // To scale: the legs in the ratio a : b, as large as the room allows.
    const double scale = std::min(width / row.b, height / row.a);
    const double legB = row.b * scale;
    const double legA = row.a * scale;
    const double originX = left + (width - legB) / 2;
    const double baseY = top + height;
    figure.angleVertex = {originX, baseY};
    figure.rightVertex = {originX + legB, baseY};
    figure.topVertex = {originX + legB, baseY - legA};
    figure.angleDegrees = std::atan2(static_cast<double>(row.a), static_cast<double>(row.b)) *
                          180.0 / std::numbers::pi;

    const double mark = std::min({metrics.height() / 2, legA / 3, legB / 3});
    figure.rightAngleMark = QPolygonF({figure.rightVertex + QPointF(-mark, 0),
                                       figure.rightVertex + QPointF(-mark, -mark),
                                       figure.rightVertex + QPointF(0, -mark)});
    figure.arcRadius = std::min(metrics.height() * 1.5, legB / 2);

    // a beside the upright leg, b under the bottom one, the angle left of its vertex.
    figure.labels[0].rect =
        aText.translated(figure.rightVertex.x() + padding, baseY - legA / 2 - aText.height() / 2);
    figure.labels[1].rect =
        bText.translated(originX + legB / 2 - bText.width() / 2, baseY + padding);
    figure.labels[3].rect = angleTextRect.translated(originX - padding - angleTextRect.width(),
                                                     baseY - angleTextRect.height() / 2);
    figure.labels[2].rect = hypotenuseLabel(figure, legA, legB, cText, padding);
    return figure;
}

} // namespace velmora
