#pragma once

#include "search/generator_pair.h"

#include <QWidget>

namespace velmora {

// A drawing of one pair's triple in a plane, with axes and labels, at any size: on the screen,
// copied as a picture, or on a page.
class PlaneView : public QWidget {
    Q_OBJECT

public:
    explicit PlaneView(QWidget* parent = nullptr);

    void showPair(GeneratorPair pair);
    // The drawing alone, as an image at the view's size.
    [[nodiscard]] QImage picture() const;
    // Draws into an area from the painter's origin, with the painter's font.
    virtual void paintInto(QPainter& painter, QSizeF area) const = 0;

    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] GeneratorPair pair() const { return pair_; }

private:
    GeneratorPair pair_{2, 1};
};

// The Gaussian square: the point x + yi and its square a + bi in the complex plane, the angle
// of each from the real axis (the square's twice the point's), and their labels.
class GaussianSquareView : public PlaneView {
    Q_OBJECT

public:
    explicit GaussianSquareView(QWidget* parent = nullptr);
    void paintInto(QPainter& painter, QSizeF area) const override;
};

// The unit circle: the point (a/c, b/c) on it, the line from (−1, 0) through it with its slope
// y/x, and where that line crosses the upright axis, at y/x.
class UnitCircleView : public PlaneView {
    Q_OBJECT

public:
    explicit UnitCircleView(QWidget* parent = nullptr);
    void paintInto(QPainter& painter, QSizeF area) const override;
};

} // namespace velmora
