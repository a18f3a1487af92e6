#pragma once

#include "presentation/plot_frame.h"
#include "search/generator_pair.h"
#include "search/leg_bound.h"

#include <QImage>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

class QIODevice;
class QLabel;
class QLayout;
class QSpinBox;
class QTimer;

namespace velmora {

class PlotView;
class ScreenReaderNotice;

// The Plot window: the bound on the legs, the picture, the named triple, and Save picture.
class PlotWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlotWindow(QWidget* parent = nullptr);

    void setZoom(int percent);
    // The page GO wrote, to stand out in the picture.
    void showPage(std::span<const TripleRow> rows);
    [[nodiscard]] PlotView* view() const { return view_; }
    // Writes the picture to path: PDF for a name ending in .pdf, else PNG. False on failure.
    [[nodiscard]] bool savePicture(const QString& path) const;

signals:
    void pageRequested(velmora::GeneratorPair first);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onSavePicture();
    void describeCurrentTriple();
    // Says how many triples of the named point's family are in view.
    void countFamilyInView();
    // Says that the walk found nothing further that way.
    void tellWalkEnded();

private:
    // The bound box and Show all; Save picture and Close.
    QLayout* createBoundRow();
    QLayout* createButtonRow();
    void addKeys();
    void chooseBound(std::uint32_t bound);
    void drawChosenBound();
    // Shows a line under the picture, as its description, and says it if it is new or asked for.
    void tell(const QString& text, bool evenIfSaid = false);
    // The named point's family, "y = 4", or empty with none named.
    [[nodiscard]] QString currentFamily() const;
    // The axes' and the status line's texts as large as the window grew beyond its size at the
    // zoom.
    void growTexts();

    // Writes the picture as the kind a file ending names (pdf, else PNG) to an open device.
    [[nodiscard]] bool writePicture(QIODevice& file, const QString& suffix) const;

    QSpinBox* boundBox_ = nullptr;
    // The bound last chosen in the box, drawn at once or, while one is being worked out (a held
    // arrow key steps faster than 1.8 million points are found), when the drawing is ready.
    std::uint32_t chosenBound_ = 0;
    QTimer* boundSettling_ = nullptr;
    PlotView* view_ = nullptr;
    QLabel* status_ = nullptr;
    // Says what the line under the picture comes to say, as it changes, to screen readers.
    ScreenReaderNotice* notice_ = nullptr;
    QSize sizeAtZoom_;
};

} // namespace velmora
