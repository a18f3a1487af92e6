#pragma once

#include "presentation/row_text.h"
#include "search/page_run.h"

#include <QWidget>
#include <array>
#include <optional>
#include <string>

namespace velmora {

// The 34 x 6 results grid. It keeps the texts of its rows so that a repaint after the window
// was covered or restored shows them again, and puts every change on the screen before it
// returns, since the event loop does not run while a page is shown. Rows count from 0.
class ResultsTable : public QWidget {
    Q_OBJECT

public:
    explicit ResultsTable(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

    // Draws the table at percent of its designed size, grid, text and all: the widget grows by
    // the same factor. Cell rectangles below are in the widget's own, zoomed, pixels.
    void setZoom(int percent);
    [[nodiscard]] int zoom() const { return zoomPercent_; }
    // A rectangle of the designed table (CellBounds, ColumnX) in the widget's pixels, and back.
    [[nodiscard]] QRect zoomed(const QRect& designed) const;
    [[nodiscard]] QPoint designedPoint(QPoint widgetPoint) const;
    // The row (0..RowCount - 1) at a point of the widget, or nothing on the grid's edge or
    // outside it.
    [[nodiscard]] std::optional<int> rowAt(QPoint widgetPoint) const;
    // Where a menu asked for from the keyboard opens: at the first cell.
    [[nodiscard]] QPoint keyboardMenuPosition() const {
        return zoomed(QRect(1, 1, 1, 1)).topLeft();
    }

    // Writes the page's rows from the top, one by one, each painted before the next is written;
    // the rows below keep what they showed.
    void showPage(const Page& page);
    // Blanks every row.
    void clear();

    // row 0..RowCount - 1; blank texts for a blank row.
    [[nodiscard]] const RowTexts& rowTexts(int row) const;
    // The rows the last page wrote, under a heading line, tab-separated: what "Copy page" copies.
    // Rows left over from an earlier page are not part of it; after clear() it is the heading.
    [[nodiscard]] std::string pageText() const;

signals:
    void rowDoubleClicked(int row);
    // A row now shows cells (blank texts for a blank row).
    void rowShown(int row, const velmora::RowTexts& cells);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setRow(int row, RowTexts cells);
    // Repaints the row at once and tells assistive technology what changed in it.
    void showRowChange(int row, const RowTexts& before);
    void announceChangedCells(int row, const RowTexts& before);

    std::array<RowTexts, RowCount> rows_{};
    int pageRowCount_ = 0; // rows written by the last page, from the top
    int zoomPercent_ = 100;
};

} // namespace velmora
