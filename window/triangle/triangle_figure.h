#pragma once

#include "search/generator_pair.h"

#include <QFontMetricsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>

namespace velmora {

// A right triangle of a triple drawn to scale in an area, with its labels: leg b along the
// bottom, leg a upright on the right, the right angle between them, the hypotenuse c, and the
// table's angle (the one opposite a) at the left vertex. Worked out here, drawn by the view, so
// that tests can check where everything lies.
struct TriangleFigure {
    QPointF angleVertex; // where b and c meet: the table's angle
    QPointF rightVertex; // where a and b meet
    QPointF topVertex;   // where a and c meet
    QPolygonF rightAngleMark;
    double arcRadius = 0;
    double angleDegrees = 0;

    struct Label {
        QString text;
        QRectF rect;
    };
    // a, b, c and the angle, in that order.
    std::array<Label, 4> labels;
};

// The figure of a row's triangle in an area of `area`, its texts measured with `metrics`: the
// triangle as large as the labels around it leave room for, no label overlapping another or the
// area's edges (as long as the area is at least minimumArea(metrics) large).
[[nodiscard]] TriangleFigure triangleFigure(const TripleRow& row, const QString& angleText,
                                            QSizeF area, const QFontMetricsF& metrics);

// The smallest area the figure of any triple in range fits into with these metrics.
[[nodiscard]] QSizeF minimumFigureArea(const QFontMetricsF& metrics);

} // namespace velmora
