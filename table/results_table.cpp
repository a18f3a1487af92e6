#include "table/results_table.h"

#include "presentation/table_layout.h"
#include "table/table_painting.h"
#include "table/zoomed_rect.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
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

std::optional<TableCell> cellAfterKey(TableCell cell, int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows, Home and End move the cell as well.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool toColumnEnd = held == Qt::ControlModifier;
    if (held != Qt::NoModifier && !(toColumnEnd && (key == Qt::Key_Home || key == Qt::Key_End))) {
        return std::nullopt;
    }
    switch (key) {
    case Qt::Key_Up:
        return TableCell{std::max(0, cell.row - 1), cell.column};
    case Qt::Key_Down:
        return TableCell{std::min(RowCount - 1, cell.row + 1), cell.column};
    case Qt::Key_Left:
        return TableCell{cell.row, std::max(0, cell.column - 1)};
    case Qt::Key_Right:
        return TableCell{cell.row, std::min(ColumnCount - 1, cell.column + 1)};
    case Qt::Key_Home:
        return toColumnEnd ? TableCell{0, cell.column} : TableCell{cell.row, 0};
    case Qt::Key_End:
        return toColumnEnd ? TableCell{RowCount - 1, cell.column}
                           : TableCell{cell.row, ColumnCount - 1};
    default:
        return std::nullopt;
    }
}

ResultsTable::ResultsTable(QWidget* parent) : QWidget(parent) {
    setZoom(100);
    // Every paint covers the whole damaged area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No focus policy: out of the Tab cycle, and a right-click for the menu leaves the keyboard
    // where it was; a left click or the window's key puts it here.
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

std::optional<TableCell> ResultsTable::cellAt(QPoint widgetPoint) const {
    const QPoint designed = designedPoint(widgetPoint);
    const auto row = rowAt(widgetPoint);
    const auto right = std::upper_bound(ColumnX.begin(), ColumnX.end(), designed.x());
    if (!row || right == ColumnX.begin() || right == ColumnX.end() ||
        *std::prev(right) == designed.x() || designed.y() % RowHeight == 0) {
        return std::nullopt;
    }
    return TableCell{*row, static_cast<int>(right - ColumnX.begin()) - 1};
}

QRect ResultsTable::cellRect(TableCell cell) const {
    const CellBounds bounds = cellBounds(cell.row, cell.column);
    return zoomed(QRect(QPoint(bounds.left, bounds.top),
                        QSize(bounds.right - bounds.left, bounds.bottom - bounds.top)));
}

QPoint ResultsTable::keyboardMenuPosition() const {
    return cellRect(hasFocus() ? current_ : TableCell{}).topLeft();
}

bool ResultsTable::event(QEvent* event) {
    // Esc leaves the table before it can end the presentation, whose key it is in the window.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ResultsTable::mousePressEvent(QMouseEvent* event) {
    // A mouse's click, not a finger's tap (which opens the menu or shows a triangle, and would
    // send the on-screen keyboard away).
    const bool byMouse = event->source() == Qt::MouseEventNotSynthesized &&
                         event->pointingDevice() != nullptr &&
                         event->pointingDevice()->type() == QInputDevice::DeviceType::Mouse;
    if (event->button() == Qt::LeftButton && byMouse) {
        if (const auto cell = cellAt(event->position().toPoint())) {
            moveCurrentTo(*cell);
        }
        setFocus(Qt::MouseFocusReason);
    }
    QWidget::mousePressEvent(event);
}

void ResultsTable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto row = rowAt(event->position().toPoint())) {
        emit rowActivated(*row);
    }
    QWidget::mouseDoubleClickEvent(event);
}

void ResultsTable::keyPressEvent(QKeyEvent* event) {
    if (const auto cell = cellAfterKey(current_, event->key(), event->modifiers())) {
        framesCurrent_ = true;
        moveCurrentTo(*cell);
    } else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit leaveRequested();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
               (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit rowActivated(current_.row);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void ResultsTable::focusInEvent(QFocusEvent* event) {
    framesCurrent_ = event->reason() != Qt::MouseFocusReason;
    update(cellRect(current_));
    // Qt tells screen readers that the table has the focus once this returns; the cell follows.
    QMetaObject::invokeMethod(
        this, [this] { tellCurrentCellFocused(); }, Qt::QueuedConnection);
    QWidget::focusInEvent(event);
}

void ResultsTable::focusOutEvent(QFocusEvent* event) {
    update(cellRect(current_));
    QWidget::focusOutEvent(event);
}

void ResultsTable::moveCurrentTo(TableCell cell) {
    if (cell == current_) {
        update(cellRect(current_));
        return;
    }
    update(cellRect(current_));
    current_ = cell;
    update(cellRect(current_));
    if (hasFocus()) {
        tellCurrentCellFocused();
    }
}

void ResultsTable::tellCurrentCellFocused() {
    if (!hasFocus() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleTableInterface* grid = accessibleGrid();
    if (QAccessibleInterface* cell =
            grid != nullptr ? grid->cellAt(current_.row, current_.column) : nullptr) {
        QAccessibleEvent focused(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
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

QAccessibleTableInterface* ResultsTable::accessibleGrid() {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    return table != nullptr ? table->tableInterface() : nullptr;
}

void ResultsTable::announceChangedCells(int row, const RowTexts& before) {
    // The AT-SPI bridge does not pass table model changes on, so screen readers would keep
    // reading the old page; a name change for each cell whose text changed reaches them.
    QAccessibleTableInterface* grid = accessibleGrid();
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
    if (showsCurrentCell()) {
        paintCurrentCellFrame(painter, current_.row, current_.column);
    }
}

} // namespace velmora
