#pragma once

#include "table/row_text.h"

#include <QWidget>
#include <array>
#include <cstdint>

namespace velmora {

// The 34 x 6 results grid. It keeps the texts of its rows so that a repaint after the window
// was covered or restored shows the page again; setRow and clearRow put the change on the
// screen before they return, since the event loop does not run during a page.
class ResultsTable : public QWidget {
    Q_OBJECT

public:
    explicit ResultsTable(QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

    // row 1..RowCount.
    void setRow(std::uint8_t row, const RowTexts& cells);
    void clearRow(std::uint8_t row);
    [[nodiscard]] const RowTexts& rowTexts(std::uint8_t row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Offers "Copy page", which puts the page on the clipboard as tab-separated text.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Repaints the row at once and tells assistive technology what changed in it.
    void showRowChange(std::uint8_t row, const RowTexts& before);
    void announceChangedCells(std::uint8_t row, const RowTexts& before);

    PageTexts rows_{};
};

} // namespace velmora
