#pragma once

#include "search/generator_pair.h"
#include "window/triangle_figure.h"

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
    TripleRow row_{2, 1, 3, 4, 5, 0.0};
};

// The Triangle window: for a row of the table, or any pair typed into it, the right triangle
// to scale and the working, line by line. Up and Down move through the page's rows, Page Up and
// Page Down go to its first and last; it follows the table when GO writes a new page.
class TriangleWindow : public QWidget {
    Q_OBJECT

public:
    explicit TriangleWindow(QWidget* parent = nullptr);

    // The page's rows, and which of them to show.
    void showPage(std::vector<TripleRow> rows, int shownRow);
    void setZoom(int percent);

    [[nodiscard]] GeneratorPair shownPair() const { return pair_; }
    [[nodiscard]] QString workingText() const;
    // Writes the drawing to path: PDF for a name ending in .pdf, else PNG. False on failure.
    [[nodiscard]] bool savePicture(const QString& path) const;

private slots:
    void onShowTypedPair();
    void onCopy();
    void onSavePicture();

private:
    void moveTo(int row);
    void showPair(GeneratorPair pair);
    // Writes the drawing as the kind a file ending names (pdf, else PNG) to an open device.
    [[nodiscard]] bool writePicture(QIODevice& file, const QString& suffix) const;

    std::vector<TripleRow> rows_;
    int shownRow_ = -1; // in rows_, or -1 for a typed pair
    GeneratorPair pair_{2, 1};

    // Children, owned by this window.
    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    TriangleView* view_ = nullptr;
    QLabel* working_ = nullptr;
    QLabel* position_ = nullptr;
};

} // namespace velmora
