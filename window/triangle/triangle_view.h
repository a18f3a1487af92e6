#pragma once

#include "search/generator_pair.h"
#include "window/triangle/triangle_figure.h"

#include <QWidget>
#include <optional>
#include <vector>

class QIODevice;
class QLabel;
class QPainter;
class QLineEdit;
class QPushButton;

namespace velmora {

// Draws the triangle of one triple to scale, with its labels.
class TriangleView : public QWidget {
    Q_OBJECT

public:
    explicit TriangleView(QWidget* parent = nullptr);

    void showTriple(const TripleRow& row);
    // The labels drawn scale times the widget's font (a window grown beyond its size at the
    // zoom); the least size stays the font's.
    void setLabelScale(double scale);
    // The figure as drawn at the view's present size and font.
    [[nodiscard]] TriangleFigure figure() const;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] QSize sizeHint() const override;
    // The drawing alone, as an image at the view's size.
    [[nodiscard]] QImage picture() const;
    // Draws the triangle into an area of a painter's device, with the painter's font, and
    // returns the part of the area it covers. The figure stands on the area's bottom, or with
    // fromTop at its top (a flat triangle on a page, with the working below it).
    QRectF paintInto(QPainter& painter, QSizeF area, bool fromTop = false) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QFont labelFont() const;

    TripleRow row_{2, 1, 3, 4, 5, 0.0};
    double labelScale_ = 1;
};

} // namespace velmora
