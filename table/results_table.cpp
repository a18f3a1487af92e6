#include "table/results_table.h"

#include "search/messages.h"
#include "table/table_layout.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace velmora {

namespace {

bool isTableRow(std::uint8_t row) {
    return row >= 1 && row <= RowCount;
}

} // namespace

ResultsTable::ResultsTable(QWidget* parent) : QWidget(parent) {
    setFixedSize(TableWidth, TableHeight);
    // Every paint covers the whole damaged area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QString::fromUtf8(TableName));
}

QSize ResultsTable::sizeHint() const {
    return {TableWidth, TableHeight};
}

void ResultsTable::setRow(std::uint8_t row, const RowTexts& cells) {
    if (!isTableRow(row)) {
        return;
    }
    const RowTexts before = std::exchange(rows_[row - 1u], cells);
    showRowChange(row, before);
}

void ResultsTable::clearRow(std::uint8_t row) {
    setRow(row, RowTexts{});
}

const RowTexts& ResultsTable::rowTexts(std::uint8_t row) const {
    static const RowTexts blank{};
    return isTableRow(row) ? rows_[row - 1u] : blank;
}

void ResultsTable::showRowChange(std::uint8_t row, const RowTexts& before) {
    // Qt passes events on only while assistive technology listens; the cells' interfaces need
    // not be made before then.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this,
                                                 QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(row - 1);
        changed.setLastRow(row - 1);
        changed.setFirstColumn(0);
        changed.setLastColumn(ColumnCount - 1);
        QAccessible::updateAccessibility(&changed);
        announceChangedCells(row, before);
    }

    // The band from the row's upper grid line to its lower one; text is not clipped to its cell.
    repaint(0, (row - 1) * RowHeight, width(), RowHeight + 1);
}

void ResultsTable::announceChangedCells(std::uint8_t row, const RowTexts& before) {
    // The AT-SPI bridge does not pass table model changes on, so screen readers would keep
    // reading the old page; a name change for each cell whose text changed reaches them.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* grid = table != nullptr ? table->tableInterface() : nullptr;
    if (grid == nullptr) {
        return;
    }
    const RowTexts& after = rows_[row - 1u];
    for (int column = 0; column < ColumnCount; ++column) {
        const auto index = static_cast<std::size_t>(column);
        if (before[index] != after[index]) {
            QAccessibleEvent nameChanged(grid->cellAt(row - 1, column), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nameChanged);
        }
    }
}

void ResultsTable::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QString::fromUtf8(CopyPageCaption), this, [this] {
        QGuiApplication::clipboard()->setText(QString::fromStdString(pageText(rows_)));
    });
    menu.exec(event->globalPos());
}

void ResultsTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    // One-pixel lines as filled rectangles: on a scaled screen they cover exactly the scaled
    // pixel, where a pen would be centred on the pixel's edge.
    for (int lineY = 0; lineY < height(); lineY += RowHeight) {
        painter.fillRect(0, lineY, width(), 1, Qt::black);
    }
    for (const int lineX : ColumnX) {
        painter.fillRect(lineX, 0, 1, height(), Qt::black);
    }

    // The cells are always white, so their text is always black, whatever the desktop's colours.
    painter.setPen(Qt::black);
    painter.setFont(font());
    const int ascent = painter.fontMetrics().ascent();
    // Only the rows in the damaged band: a page repaints one row at a time.
    const int firstRow = std::max(1, event->rect().top() / RowHeight);
    const int lastRow = std::min<int>(RowCount, event->rect().bottom() / RowHeight + 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        const RowTexts& cells = rows_[static_cast<std::size_t>(row - 1)];
        for (std::uint8_t column = 1; column <= ColumnCount; ++column) {
            const std::string& text = cells[column - 1u];
            if (!text.empty()) {
                const CellBounds cell = cellBounds(static_cast<std::uint8_t>(row), column);
                painter.drawText(cell.left + TextOffsetX, cell.top + TextOffsetY + ascent,
                                 QString::fromStdString(text));
            }
        }
    }
}

} // namespace velmora
