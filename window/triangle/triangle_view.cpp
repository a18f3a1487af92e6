#include "window/triangle/triangle_view.h"

#include "presentation/row_text.h"
#include "window/common/qt_text.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/triangle/triangle_names.h"
#include "window/triangle/triangle_texts.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {

namespace {

QString angleTextOf(const TripleRow& row) {
    return qtText(angleText(row));
}

} // namespace

TriangleView::TriangleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(object_name::TriangleDrawing));
    setAccessibleName(translated(TriangleDrawingName));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Takes the focus when the window opens, so that its keys (Up, Down, Ctrl+C, ...) reach the
    // window rather than a box that has keys of its own for them.
    setFocusPolicy(Qt::StrongFocus);
}

void TriangleView::showTriple(const TripleRow& row) {
    row_ = row;
    setAccessibleDescription(
        translated(TriangleDescription).arg(row.a).arg(row.b).arg(row.c).arg(angleTextOf(row)));
    update();
}

void TriangleView::setLabelScale(double scale) {
    if (scale != labelScale_) {
        labelScale_ = scale;
        update();
    }
}

QFont TriangleView::labelFont() const {
    return scaledFont(font(), labelScale_);
}

TriangleFigure TriangleView::figure() const {
    return triangleFigure(row_, angleTextOf(row_), QSizeF(size()), QFontMetricsF(labelFont()));
}

QSize TriangleView::minimumSizeHint() const {
    // Measured with the plain font, not labelFont, or enlarged labels would raise the least size.
    // toSize rounds to the nearest whole number, so 120.3 becomes 120; the added pixel makes up
    // for that.
    return minimumFigureArea(QFontMetricsF(font())).toSize() + QSize(1, 1);
}

QSize TriangleView::sizeHint() const {
    const QSize least = minimumSizeHint();
    return {least.width() * 3 / 2, least.height() * 3};
}

QImage TriangleView::picture() const {
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: at a ratio of 2, a view of 300 by 200 gives an image of 600 by
    // 400, still painted in the view's own units because the ratio is set before the painter
    // opens.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(labelFont());
    paintInto(painter, QSizeF(size()));
    return image;
}

void TriangleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(labelFont());
    paintInto(painter, QSizeF(size()));
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // A one pixel pen draws a rectangle one pixel wider and taller than its size, so the edges
        // come in by one to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QRectF TriangleView::paintInto(QPainter& painter, QSizeF area, bool fromTop) const {
    const TriangleFigure shape = triangleFigure(row_, angleTextOf(row_), area,
                                                QFontMetricsF(painter.font(), painter.device()));
    QRectF covered =
        QPolygonF({shape.angleVertex, shape.rightVertex, shape.topVertex}).boundingRect();
    for (const TriangleFigure::Label& label : shape.labels) {
        covered |= label.rect;
    }
    painter.save();
    if (fromTop) {
        // The rectangle moves with the painter, so the caller gets it in its own coordinates: a
        // figure from 120 to 200 comes back as 0 to 80.
        painter.translate(0, -covered.top());
        covered.translate(0, -covered.top());
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = Qt::black;
    painter.setPen(QPen(ink, 1.5));
    painter.drawPolygon(QPolygonF({shape.angleVertex, shape.rightVertex, shape.topVertex}));
    painter.setPen(QPen(ink, 1));
    painter.drawPolyline(shape.rightAngleMark);
    // The table's angle, opposite a: an arc from the base up to the hypotenuse.
    const QRectF arcBox(shape.angleVertex.x() - shape.arcRadius,
                        shape.angleVertex.y() - shape.arcRadius, 2 * shape.arcRadius,
                        2 * shape.arcRadius);
    painter.setPen(QPen(Qt::darkBlue, 1.5));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 36.87
    // degrees become 590.
    painter.drawArc(arcBox, 0, qRound(shape.angleDegrees * 16));
    painter.setPen(ink);
    for (const TriangleFigure::Label& label : shape.labels) {
        painter.drawText(label.rect, Qt::AlignCenter, label.text);
    }
    painter.restore();
    return covered;
}

} // namespace velmora
