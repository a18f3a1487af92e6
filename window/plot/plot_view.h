#pragma once

#include "presentation/plot_families.h"
#include "presentation/plot_frame.h"
#include "search/generator_pair.h"
#include "search/leg_bound.h"
#include "window/plot/plot_dots.h"

#include <QImage>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

class QIODevice;
class QKeyEvent;
class QLabel;
class QSpinBox;
class QTimer;

namespace velmora {

class FingerGestures;
class TonePlayer;

// The picture of all triples: every primitive triple with legs up to a bound as the points
// (a, b) and (b, a), with the current page's triples in another colour. The wheel and + / -
// zoom about the pointer, a drag or Ctrl and the arrow keys move, Home shows all. The point
// nearest the pointer (or, after a key, the centre) is named; a click or Enter asks for its page.
// By finger, one finger moves, two pinch to zoom about their middle, a tap names the nearest
// point and a double tap asks for its page.
//
// For a pupil who hears the picture: Left and Right walk along the named point's family in order
// of a, Up and Down to the next family, each step a tone whose pitch follows the point's height;
// Space plays the family in view as a sweep, and N asks for its count.
class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent = nullptr);

    void setBound(std::uint32_t bound);
    [[nodiscard]] std::uint32_t bound() const { return bound_; }
    [[nodiscard]] std::span<const TriplePoint> points() const { return points_; }
    void setPageRows(std::span<const TripleRow> rows);
    // What colours the points, and whether the multiples of the triples are drawn too.
    void setFamily(plot::Family family);
    [[nodiscard]] plot::Family family() const { return colours_.family; }
    void setMultiplesShown(bool shown);
    // Whether the parabolas of the first five families (y = 1 to 5, or x = 2 to 6) are drawn, each
    // in its family's colour, so that the families show at once at any bound.
    void setFiveParabolasDrawn(bool drawn);
    // The parabola through the named point, named: "y = 4: b² = 64(a + 16)"; empty with none.
    [[nodiscard]] QString currentParabola() const;
    void showAll();

    // Where the plane's point lies in the widget, and the part of the widget the points fill.
    [[nodiscard]] QPointF widgetPoint(plot::PlanePoint point) const;
    [[nodiscard]] QRect plotArea() const;
    [[nodiscard]] const plot::Frame& frame() const { return frame_; }
    // The triple named and shown on Enter, if a point is near the pointer or the centre.
    [[nodiscard]] std::optional<TriplePoint> currentTriple() const;
    // The drawing at the widget's size, axes and all.
    [[nodiscard]] QImage picture() const;
    // The named point's family, those of its triples drawn in view on the named point's side
    // (at (a, b), or mirrored), in order of a; empty with no point named.
    [[nodiscard]] std::vector<TriplePoint> familyInView() const;
    // The tones the walk is heard by, with their switch.
    [[nodiscard]] TonePlayer& tones() const { return *tones_; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void pageRequested(velmora::GeneratorPair first);
    // The named point changed: its triple, or none.
    void currentTripleChanged();
    // A step of the walk found no triple that way (the end of the family, or the last family).
    void walkEnded();
    // N was pressed: the named point's family in view is to be counted aloud.
    void familyCountRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintInto(QPainter& painter) const;
    void paintAxes(QPainter& painter, QRect area) const;
    // Which colour is which family, in the area's top-right corner.
    void paintLegend(QPainter& painter, QRect area) const;
    // The family's parabola through the named point.
    void paintCurrentParabola(QPainter& painter) const;
    void paintFiveParabolas(QPainter& painter) const;
    // A family's parabola through the pair's point, at (a, b) or mirrored at (b, a).
    void paintParabola(QPainter& painter, GeneratorPair pair, bool mirrored) const;
    // The points alone, drawn again only when the frame, the size or the points changed: a ring
    // that follows the pointer repaints over them.
    [[nodiscard]] const QImage& dotsAt(qreal ratio) const;
    [[nodiscard]] plot::AreaSize areaSize() const;
    [[nodiscard]] plot::AreaPoint areaPointOf(QPointF widgetPoint) const;
    void setFrame(const plot::Frame& frame);
    // Names the point nearest a place in the area.
    void pointAt(plot::AreaPoint place);
    void zoomBy(double factor, plot::AreaPoint fixed);
    // The keys that walk through the picture and play it; false for any other key.
    bool walkByKey(const QKeyEvent& event);
    // Names a point found by the walk, moves the picture to it if it lies outside, and sounds it.
    void walkTo(plot::NearestPoint point);
    // Where a point is drawn in the plane: at (a, b), or at (b, a) mirrored.
    [[nodiscard]] plot::PlanePoint planePointOf(plot::NearestPoint point) const;
    void followFingers();

    std::uint32_t bound_ = 0;
    DotColours colours_;
    bool multiplesShown_ = false;
    bool fiveParabolasDrawn_ = false;
    std::vector<TriplePoint> points_;
    std::vector<TriplePoint> pagePoints_;
    plot::Frame frame_;
    plot::AreaPoint place_; // where the named point is looked for
    std::optional<plot::NearestPoint> current_;
    std::optional<QPointF> dragFrom_;
    bool dragged_ = false;
    FingerGestures* fingers_ = nullptr;
    TonePlayer* tones_ = nullptr;
    plot::Frame pinchStart_;   // the frame when two fingers came down
    QPointF pinchStartMiddle_; // and the middle between them
    bool showingAll_ = true;   // a resize keeps showing all
    mutable QImage dots_;
    mutable bool dotsDrawn_ = false;
};

} // namespace velmora
