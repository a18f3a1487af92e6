#pragma once

#include "search/generator_pair.h"

#include <QWidget>
#include <vector>

class QIODevice;
class QLabel;
class QLayout;
class QPainter;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velmora {

class GaussianSquareView;
class LineByLineText;
class ScreenReaderNotice;
class TriangleView;
class UnitCircleView;

// The Triangle window: for a row of the table, or any pair typed into it, the right triangle
// to scale and the working, line by line; in two more tabs, the pair squared as x + yi and the
// triple's point on the unit circle, each drawn with its working beside it. Up and Down move
// through the page's rows (in a working, which Tab reaches, through its lines), Page Up and Page
// Down go to its first and last, each move said to screen readers with the row's triangle; it
// follows the table when GO writes a new page.
class TriangleWindow : public QWidget {
    Q_OBJECT

public:
    explicit TriangleWindow(QWidget* parent = nullptr);

    // The page's rows, and which of them to show.
    void showPage(std::vector<TripleRow> rows, int shownRow);
    void setZoom(int percent);

    [[nodiscard]] GeneratorPair shownPair() const { return pair_; }
    [[nodiscard]] QString workingText() const;
    // The triangle's working, then the Gaussian square's and the unit circle's, as Copy gives it.
    [[nodiscard]] QString allWorkingText() const;
    // Writes the drawing to path: PDF for a name ending in .pdf, else PNG. False on failure.
    [[nodiscard]] bool savePicture(const QString& path) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onShowTypedPair();
    void onCopy();
    void onSavePicture();

private:
    // The pair boxes, Show and the row's place; Copy, Save picture and Close.
    QLayout* createPairRow();
    QLayout* createButtonRow();
    // The tabs: the triangle, the Gaussian square and the unit circle.
    QTabWidget* createViews();
    QWidget* createWorkings(const QTabWidget& views);
    // The three drawings side by side, as Copy and Save picture give them.
    [[nodiscard]] QImage allPictures() const;
    void addKeys();
    void moveTo(int row);
    // Moves to a row as the user asks, and says the row and its triangle to screen readers.
    void stepTo(int row);
    void sayShownTriangle();
    void showPair(GeneratorPair pair);
    // The drawing's and the working's texts as large as the window grew beyond its size at the
    // zoom, the working's no larger than its lines still fit.
    void growTexts();
    void keepWorkingsLeastHeight();
    // Writes the drawing as the kind a file ending names (pdf, else PNG) to an open device.
    [[nodiscard]] bool writePicture(QIODevice& file, const QString& suffix) const;

    std::vector<TripleRow> rows_;
    int shownRow_ = -1; // in rows_, or -1 for a typed pair
    GeneratorPair pair_{2, 1};
    QSize sizeAtZoom_;

    // Children, owned by this window.
    QLineEdit* xBox_ = nullptr;
    QLineEdit* yBox_ = nullptr;
    TriangleView* view_ = nullptr;
    GaussianSquareView* gaussianSquare_ = nullptr;
    UnitCircleView* unitCircle_ = nullptr;
    LineByLineText* working_ = nullptr;
    LineByLineText* gaussianWorking_ = nullptr;
    LineByLineText* circleWorking_ = nullptr;
    ScreenReaderNotice* notice_ = nullptr;
    QLabel* position_ = nullptr;
};

} // namespace velmora
