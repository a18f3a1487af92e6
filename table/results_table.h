#pragma once

#include "presentation/row_text.h"
#include "search/page_run.h"

#include <QWidget>

class QAccessibleTableInterface;
#include <array>
#include <optional>
#include <string>

namespace velmora {

// One cell of the grid; rows and columns count from 0.
struct TableCell {
    int row = 0;
    int column = 0;
    friend constexpr bool operator==(const TableCell&, const TableCell&) = default;
};

// Where a key moves the current cell (the arrows one cell, Home and End to the row's first and
// last, with Ctrl to the column's), staying inside the grid; nothing for any other key.
[[nodiscard]] std::optional<TableCell> cellAfterKey(TableCell cell, int key,
                                                    Qt::KeyboardModifiers modifiers);

// The 34 x 6 results grid. It keeps the texts of its rows so that a repaint after the window
// was covered or restored shows them again, and puts every change on the screen before it
// returns, since the event loop does not run while a page is shown. Rows count from 0.
//
// A click or the window's key puts the keyboard in it, outside the window's Tab cycle: the arrow
// keys, Home and End (with Ctrl, the first and last row) move its current cell, which screen
// readers read with its heading; Enter asks for the current row's triangle, Esc to leave. The
// current cell is framed while the keyboard came by a key, not after a click alone.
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
    // The cell at a point of the widget, or nothing on a grid line or outside the grid.
    [[nodiscard]] std::optional<TableCell> cellAt(QPoint widgetPoint) const;
    // A cell's rectangle in the widget's pixels, its grid lines left out.
    [[nodiscard]] QRect cellRect(TableCell cell) const;
    // Where a menu asked for from the keyboard opens: at the current cell while the keyboard is
    // in the table, at the first cell otherwise.
    [[nodiscard]] QPoint keyboardMenuPosition() const;

    // The cell the keyboard is on in the table; the first until a key or a click moves it.
    [[nodiscard]] TableCell currentCell() const { return current_; }
    // Whether the current cell is framed: the keyboard is in the table and came there by a key.
    [[nodiscard]] bool showsCurrentCell() const { return hasFocus() && framesCurrent_; }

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
    // A row was double-clicked, or Enter pressed on one of its cells.
    void rowActivated(int row);
    // Esc while the keyboard is in the table: it goes back where it came from.
    void leaveRequested();
    // A row now shows cells (blank texts for a blank row).
    void rowShown(int row, const velmora::RowTexts& cells);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Makes cell the current one, repaints the frame and tells screen readers where it is.
    void moveCurrentTo(TableCell cell);
    void tellCurrentCellFocused();

    void setRow(int row, RowTexts cells);
    // Repaints the row at once and tells assistive technology what changed in it.
    void showRowChange(int row, const RowTexts& before);
    void announceChangedCells(int row, const RowTexts& before);
    // What screen readers read of the grid; none while none is made.
    [[nodiscard]] QAccessibleTableInterface* accessibleGrid();

    std::array<RowTexts, RowCount> rows_{};
    int pageRowCount_ = 0; // rows written by the last page, from the top
    int zoomPercent_ = 100;
    TableCell current_;
    bool framesCurrent_ = false;
};

} // namespace velmora
