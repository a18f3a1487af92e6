#pragma once

#include "presentation/row_text.h"
#include "presentation/table_layout.h"
#include "search/page_run.h"

#include <span>

class QPainter;

namespace velmora {

// Draws the table's grid and the texts of the rows firstRow..lastRow in the table's designed
// pixels (TableWidth x TableHeight from the painter's origin), with the painter's font and
// transform: the window's table on the screen and the table of a saved page are one drawing.
// The cells are white, so their text is black whatever the desktop's colours.
void paintTable(QPainter& painter, std::span<const RowTexts, RowCount> rows, int firstRow,
                int lastRow);

// Frames the cell the keyboard is on, inside its grid lines and clear of its text, in a blue
// that stands out against the white cells and the black grid.
void paintCurrentCellFrame(QPainter& painter, int row, int column);

} // namespace velmora
