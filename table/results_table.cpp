#include "table/results_table.h"

#include "presentation/table_layout.h"
#include "table/table_painting.h"
#include "table/zoomed_rect.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <span>
#include <utility>

namespace velmora {

namespace {

bool isTableRow(int row) {
    return row >= 0 && row < RowCount;
}

std::size_t indexOf(int row) {
    return static_cast<std::size_t>(row);
}

} // namespace

ResultsTable::ResultsTable(QWidget* parent) : QWidget(parent) {
    setZoom(100);
    // Every paint covers the whole damaged area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ResultsTable::sizeHint() const {
    return zoomed(QRect(0, 0, TableWidth, TableHeight)).size();
}

void ResultsTable::setZoom(int percent) {
    zoomPercent_ = percent;
    setFixedSize(sizeHint());
    update();
}

QRect ResultsTable::zoomed(const QRect& designed) const {
    return zoom::scaled(designed, zoomPercent_);
}

QPoint ResultsTable::designedPoint(QPoint widgetPoint) const {
    return {widgetPoint.x() * 100 / zoomPercent_, widgetPoint.y() * 100 / zoomPercent_};
}

std::optional<int> ResultsTable::rowAt(QPoint widgetPoint) const {
    const QPoint designed = designedPoint(widgetPoint);
    if (designed.x() <= 0 || designed.x() >= TableWidth - 1 || designed.y() <= 0 ||
        designed.y() >= RowCount * RowHeight) {
        return std::nullopt;
    }
    return designed.y() / RowHeight;
}

void ResultsTable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto row = rowAt(event->position().toPoint())) {
        emit rowDoubleClicked(*row);
    }
    QWidget::mouseDoubleClickEvent(event);
}

void ResultsTable::showPage(const Page& page) {
    pageRowCount_ = 0;
    for (const TripleRow& values : page.rows()) {
        setRow(pageRowCount_++, formatRow(values));
    }
}

void ResultsTable::clear() {
    pageRowCount_ = 0;
    for (int row = 0; row < RowCount; ++row) {
        setRow(row, RowTexts{});
    }
}

const RowTexts& ResultsTable::rowTexts(int row) const {
    static const RowTexts blank{};
    return isTableRow(row) ? rows_[indexOf(row)] : blank;
}

std::string ResultsTable::pageText() const {
    return velmora::pageText(std::span(rows_).first(indexOf(pageRowCount_)));
}

void ResultsTable::setRow(int row, RowTexts cells) {
    const RowTexts before = std::exchange(rows_[indexOf(row)], std::move(cells));
    showRowChange(row, before);
    emit rowShown(row, rows_[indexOf(row)]);
}

void ResultsTable::showRowChange(int row, const RowTexts& before) {
    // Qt passes events on only while assistive technology listens; the cells' interfaces need
    // not be made before then.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this,
                                                 QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(row);
        changed.setLastRow(row);
        changed.setFirstColumn(0);
        changed.setLastColumn(ColumnCount - 1);
        QAccessible::updateAccessibility(&changed);
        announceChangedCells(row, before);
    }

    // The band from the row's upper grid line to its lower one; text is not clipped to its cell.
    repaint(zoomed(QRect(0, row * RowHeight, TableWidth, RowHeight + 1)));
}

void ResultsTable::announceChangedCells(int row, const RowTexts& before) {
    // The AT-SPI bridge does not pass table model changes on, so screen readers would keep
    // reading the old page; a name change for each cell whose text changed reaches them.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* grid = table != nullptr ? table->tableInterface() : nullptr;
    if (grid == nullptr) {
        return;
    }
    const RowTexts& after = rows_[indexOf(row)];
    for (int column = 0; column < ColumnCount; ++column) {
        const auto index = static_cast<std::size_t>(column);
        if (before[index] != after[index]) {
            QAccessibleEvent nameChanged(grid->cellAt(row, column), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nameChanged);
        }
    }
}

void ResultsTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The zoom scales as a scaled screen does, so a zoomed table is drawn exactly as the same
    // table on a screen with that pixel ratio.
    const qreal scale = zoomPercent_ / 100.0;
    painter.scale(scale, scale);

    painter.setFont(font());
    // Only the rows in the damaged band: a page repaints one row at a time.
    const QPoint damagedTop = designedPoint(event->rect().topLeft());
    const QPoint damagedBottom = designedPoint(event->rect().bottomRight());
    paintTable(painter, rows_, damagedTop.y() / RowHeight - 1, damagedBottom.y() / RowHeight);
}

} // namespace velmora
