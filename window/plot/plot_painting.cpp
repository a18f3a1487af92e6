// How the Plot draws itself: the dots of every triple (drawn once for a frame, at the screen's
// pixel ratio), the page's triples over them, the named point's parabola or the first five, the
// legend of the families' colours and the axes.

#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/plot/plot_texts.h"
#include "window/plot/plot_view.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace velmora {

namespace {

const QColor PageColour(214, 39, 40);

// The legend names this many families' colours; the rest repeat them.
constexpr std::uint32_t LegendRows = plot::FamilyColours.size();

} // namespace

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintInto(painter);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QImage PlotView::picture() const {
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    painter.setFont(font());
    paintInto(painter);
    return image;
}

void PlotView::paintInto(QPainter& painter) const {
    // A picture on paper: white whatever the desktop's colours.
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    const QRect area = plotArea();
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    painter.drawImage(area.topLeft(), dotsAt(painter.device()->devicePixelRatioF()));

    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    // The page's triples stand out, wherever they lie: red, and ringed for an eye that does not
    // tell red apart.
    const qreal pageRadius = std::max(3.5, fontMetrics().height() / 4.0);
    // The rings first, so that where the page's triples lie close each one's red shows whole.
    for (const bool ring : {true, false}) {
        painter.setPen(ring ? QPen(Qt::black, 1.5) : QPen(Qt::white, 1));
        painter.setBrush(ring ? QBrush(Qt::NoBrush) : QBrush(PageColour));
        const qreal radius = ring ? pageRadius + 2.5 : pageRadius;
        for (const TriplePoint& point : pagePoints_) {
            for (const plot::PlanePoint at : {plot::PlanePoint{double(point.a), double(point.b)},
                                              plot::PlanePoint{double(point.b), double(point.a)}}) {
                painter.drawEllipse(widgetPoint(at), radius, radius);
            }
        }
    }
    paintFiveParabolas(painter);
    paintCurrentParabola(painter);
    if (current_) {
        const TriplePoint& point = points_[current_->index];
        const plot::PlanePoint at = current_->mirrored
                                        ? plot::PlanePoint{double(point.b), double(point.a)}
                                        : plot::PlanePoint{double(point.a), double(point.b)};
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Wider than a page's triple's ring.
        painter.drawEllipse(widgetPoint(at), pageRadius * 3, pageRadius * 3);
    }
    painter.restore();
    paintLegend(painter, area);
    paintAxes(painter, area);
}

void PlotView::paintCurrentParabola(QPainter& painter) const {
    if (current_) {
        const TriplePoint& point = points_[current_->index];
        paintParabola(painter, point.pair, current_->mirrored);
    }
}

void PlotView::paintFiveParabolas(QPainter& painter) const {
    if (!fiveParabolasDrawn_) {
        return;
    }
    // The first five families that have triples: y from 1, x from 2.
    for (std::uint32_t step = 0; step < 5; ++step) {
        const GeneratorPair pair = colours_.family == plot::Family::SameY
                                       ? GeneratorPair{step + 2, step + 1}
                                       : GeneratorPair{step + 2, 1};
        for (const bool mirrored : {false, true}) {
            paintParabola(painter, pair, mirrored);
        }
    }
}

void PlotView::paintParabola(QPainter& painter, GeneratorPair pair, bool mirrored) const {
    const plot::AreaSize size = areaSize();
    const plot::PlanePoint far = frame_.planePoint({size.width, 0}, size);
    QPolygonF line;
    for (const plot::PlanePoint& on :
         plot::parabolaPoints(colours_.family, pair, std::max(far.a, far.b))) {
        line.append(widgetPoint(mirrored ? plot::PlanePoint{on.b, on.a} : on));
    }
    painter.setPen(QPen(QColor(familyRgb(plot::familyValue(colours_.family, pair))), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void PlotView::paintLegend(QPainter& painter, QRect area) const {
    const QFontMetrics metrics(font(), painter.device());
    const QString name =
        colours_.family == plot::Family::SameY ? QStringLiteral("y") : QStringLiteral("x");
    // As wide as a marker or half a line, whichever is more.
    const int swatch = std::max(metrics.height() / 2, 10);
    const int rowHeight = metrics.height();
    const int width =
        std::max(swatch + 4 + metrics.horizontalAdvance(name + QStringLiteral(" = 10")),
                 metrics.horizontalAdvance(translated(PlotLegendRepeats))) +
        12;
    const QRect box(area.right() - width - 4, area.top() + 4, width,
                    rowHeight * static_cast<int>(LegendRows + 1) + 6);
    painter.save();
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    for (std::uint32_t value = 1; value <= LegendRows; ++value) {
        const int top = box.top() + 3 + rowHeight * static_cast<int>(value - 1);
        // The family's marker, its shape as well as its colour.
        const QImage marker = familyMarker(value, painter.device()->devicePixelRatioF());
        const QSizeF markerSize = marker.deviceIndependentSize();
        painter.drawImage(QPointF(box.left() + 4 + (swatch - markerSize.width()) / 2,
                                  top + (rowHeight - markerSize.height()) / 2),
                          marker);
        painter.setPen(Qt::black);
        painter.drawText(QRect(box.left() + 4 + swatch + 4, top, width, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 = %2").arg(name).arg(value));
    }
    // The colours repeat from 11 on.
    painter.drawText(QRect(box.left() + 4, box.top() + 3 + rowHeight * static_cast<int>(LegendRows),
                           width, rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, translated(PlotLegendRepeats));
    painter.restore();
}

const QImage& PlotView::dotsAt(qreal ratio) const {
    const QSize pixels = plotArea().size() * ratio;
    if (!dotsDrawn_ || dots_.size() != pixels || dots_.devicePixelRatio() != ratio) {
        dots_ = QImage(pixels, QImage::Format_RGB32);
        dots_.setDevicePixelRatio(ratio);
        dots_.fill(Qt::white);
        drawTriplePoints(dots_, points_, frame_, areaSize(), colours_);
        dotsDrawn_ = true;
    }
    return dots_;
}

void PlotView::paintAxes(QPainter& painter, QRect area) const {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font(), painter.device());
    const int tickLength = std::max(4, metrics.height() / 3);
    const plot::AreaSize size = areaSize();
    const plot::PlanePoint low = frame_.planePoint({0, size.height}, size);
    const plot::PlanePoint high = frame_.planePoint({size.width, 0}, size);
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("0000000"));

    for (const double a :
         plot::tickValues(low.a, high.a, std::max(1, area.width() / (labelWidth + 16)))) {
        const int x = qRound(widgetPoint({a, 0}).x());
        painter.drawLine(x, area.bottom(), x, area.bottom() + tickLength);
        const QString label = QString::number(static_cast<qlonglong>(a));
        painter.drawText(
            QRect(x - labelWidth, area.bottom() + tickLength, 2 * labelWidth, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (const double b :
         plot::tickValues(low.b, high.b, std::max(1, area.height() / (metrics.height() * 3)))) {
        const int y = qRound(widgetPoint({0, b}).y());
        painter.drawLine(area.left() - tickLength, y, area.left(), y);
        const QString label = QString::number(static_cast<qlonglong>(b));
        painter.drawText(
            QRect(0, y - metrics.height(), area.left() - tickLength - 2, 2 * metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, label);
    }
    // The axes' names: a along the bottom, b up the left.
    painter.drawText(QRect(area.left(), area.bottom() + tickLength + metrics.height(), area.width(),
                           metrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop, qtText(PlotAxisA));
    painter.drawText(QRect(0, area.top(), area.left() - tickLength - 2, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, qtText(PlotAxisB));
}

} // namespace velmora
