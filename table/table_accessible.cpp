/*
 * Presents the results table to assistive technology as a grid with a row of column headings on
 * top. The table's interface keeps one flat list of ids, headings first and then the cells row by
 * row, and makes a cell's interface when it is first asked for. Cells hold no text of their own:
 * they read text, place and focus from the live table at each query. The same interface offers the
 * widget's actions by name, together with opening its context menu.
 */
#include "table/table_accessible.h"

#include "presentation/table_layout.h"
#include "table/results_table.h"
#include "translations/translated_text.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <algorithm>

namespace velmora {

namespace {

// Heading rows that come before the data rows in cellIds_: cellAt adds them to a row,
// cellInterface takes them off again.
constexpr int HeaderRows = 1;

// One cell of the table, or with row -1 the heading of a column.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(ResultsTable* table, const TableAccessible* owner, int row, int column)
        : table_(table), owner_(owner), row_(row), column_(column) {}

    [[nodiscard]] bool isValid() const override { return !table_.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(table_.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || table_.isNull()) {
            return {};
        }
        if (row_ < 0) {
            return owner_->columnDescription(column_);
        }
        // Read afresh at each query, so the interface can stay the same when another page is
        // shown.
        const RowTexts& cells = table_->rowTexts(row_);
        return QString::fromStdString(cells[static_cast<std::size_t>(column_)]);
    }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QRect rect() const override {
        if (table_.isNull()) {
            return {};
        }
        // A heading (row -1) stands in the band above the table's first row.
        const CellBounds cell = cellBounds(row_, column_);
        // Designed pixels are zoomed to the widget's pixels first and then moved to screen
        // coordinates, which accessibility clients expect.
        const QRect local = table_->zoomed(QRect(
            QPoint(cell.left, cell.top), QSize(cell.right - cell.left, cell.bottom - cell.top)));
        return {table_->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = table_.isNull() || !table_->isVisible();
        // The keyboard reaches the cells, not the headings.
        state.focusable = row_ >= 0;
        // A heading never matches, since the current cell's row is 0 or more.
        state.focused = !table_.isNull() && table_->hasFocus() &&
                        table_->currentCell() == TableCell{row_, column_};
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result travels as void*, so the cast to the second base has to be made here, where
        // the compiler can still adjust the pointer.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] int columnIndex() const override { return column_; }
    [[nodiscard]] int rowIndex() const override { return row_; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override {
        return row_ < 0 ? QList<QAccessibleInterface*>{} : QList{owner_->headerCell(column_)};
    }
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    [[nodiscard]] QAccessibleInterface* table() const override { return parent(); }

private:
    // Becomes null when the table is destroyed; a cell that is still asked about then reports
    // itself invalid and gives an empty text and rectangle.
    QPointer<ResultsTable> table_;
    // Not owned. The owner's destructor deletes the cells it registered, so they do not outlive
    // it.
    const TableAccessible* owner_;
    int row_;
    int column_;
};

} // namespace

// An id of 0 marks a cell whose interface is not made yet. The list has its full size from the
// start: (34 + 1) * 6 = 210 entries.
TableAccessible::TableAccessible(ResultsTable* table)
    : QAccessibleWidget(table, QAccessible::Table),
      cellIds_(static_cast<std::size_t>((RowCount + HeaderRows) * ColumnCount), 0) {
}

TableAccessible::~TableAccessible() {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

// Returns null for an object of another class, which lets Qt go on to its other interface
// factories.
QAccessibleInterface* TableAccessible::create(const QString&, QObject* object) {
    if (auto* table = qobject_cast<ResultsTable*>(object)) {
        return new TableAccessible(table);
    }
    return nullptr;
}

// Counts the headings too, and cells not made yet, so it is larger than rowCount() * columnCount()
// by one row.
int TableAccessible::childCount() const {
    return static_cast<int>(cellIds_.size());
}

QAccessibleInterface* TableAccessible::child(int index) const {
    return cellInterface(index);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Qt gives an interface that has no id a new one, which is not 0, so entries still at 0 are
    // not mistaken for the child.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    const auto found = std::find(cellIds_.begin(), cellIds_.end(), id);
    return found == cellIds_.end() ? -1 : static_cast<int>(found - cellIds_.begin());
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    const auto* table = static_cast<const ResultsTable*>(widget());
    // Qt passes a screen position, while the table looks cells up in its own coordinates. A point
    // on a grid line or outside the grid yields null.
    const auto cell = table->cellAt(table->mapFromGlobal(QPoint(x, y)));
    return cell ? cellAt(cell->row, cell->column) : nullptr;
}

QAccessible::State TableAccessible::state() const {
    // It takes the keyboard by a click or the window's key, though Tab passes it by.
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    const auto* table = static_cast<const ResultsTable*>(widget());
    if (!table->hasFocus()) {
        return nullptr;
    }
    const TableCell current = table->currentCell();
    return cellAt(current.row, current.column);
}

QStringList TableAccessible::actionNames() const {
    // The names double as keys: a client passes one back to doAction, where tableAction compares
    // it with iconText() again. Both places must use the same text.
    QStringList names{showMenuAction()};
    for (const QAction* action : widget()->actions()) {
        if (action->isEnabled() && action->isVisible()) {
            names.append(action->iconText());
        }
    }
    return names;
}

QAction* TableAccessible::tableAction(const QString& actionName) const {
    const QList<QAction*> actions = widget()->actions();
    // Of two actions with the same text the first is found. Disabled and hidden ones are found as
    // well, so doAction checks again that the action is enabled.
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->iconText() == actionName;
    });
    return found == actions.end() ? nullptr : *found;
}

void TableAccessible::doAction(const QString& actionName) {
    if (actionName == showMenuAction()) {
        // As the keyboard's Menu key asks for it.
        const QPoint at = static_cast<ResultsTable*>(widget())->keyboardMenuPosition();
        // The event carries the position in both widget and screen coordinates. It can live on the
        // stack because sendEvent returns after it has been handled.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget()->mapToGlobal(at));
        QCoreApplication::sendEvent(widget(), &event);
    } else if (QAction* action = tableAction(actionName);
               action != nullptr && action->isEnabled()) {
        action->trigger();
    }
}

QString TableAccessible::localizedActionName(const QString& actionName) const {
    // The name of a widget's action is already the text shown to the user; other names, such as
    // Qt's own for showing a menu, are left to Qt to translate.
    return tableAction(actionName) != nullptr
               ? actionName
               : QAccessibleActionInterface::localizedActionName(actionName);
}

QString TableAccessible::localizedActionDescription(const QString& actionName) const {
    if (const QAction* action = tableAction(actionName)) {
        return action->toolTip();
    }
    return QAccessibleActionInterface::localizedActionDescription(actionName);
}

QStringList TableAccessible::keyBindingsForAction(const QString& actionName) const {
    QStringList keys;
    if (const QAction* action = tableAction(actionName)) {
        for (const QKeySequence& shortcut : action->shortcuts()) {
            keys.append(shortcut.toString(QKeySequence::NativeText));
        }
    }
    return keys;
}

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
    // Checked before the flat index is made: column 6 of row 0 would otherwise give the first cell
    // of row 1, and row -1 a heading.
    if (row < 0 || row >= RowCount || column < 0 || column >= ColumnCount) {
        return nullptr;
    }
    // Row 2, column 3 gives (2 + 1) * 6 + 3 = 21; cellInterface turns it back with 21 / 6 - 1 = 2
    // and 21 % 6 = 3.
    return cellInterface((row + HeaderRows) * ColumnCount + column);
}

QAccessibleInterface* TableAccessible::headerCell(int column) const {
    // Headings fill the first entries of the list, so the column is the index itself.
    return column >= 0 && column < ColumnCount ? cellInterface(column) : nullptr;
}

QString TableAccessible::columnDescription(int column) const {
    return column >= 0 && column < ColumnCount
               ? translatedCore(HeadingsContext, ColumnHeadings[static_cast<std::size_t>(column)])
               : QString();
}

QString TableAccessible::rowDescription(int row) const {
    // Rows count from 0 in the code but are described from 1, so row 0 reads "1".
    return row >= 0 && row < RowCount ? QString::number(row + 1) : QString();
}

int TableAccessible::columnCount() const {
    return ColumnCount;
}

int TableAccessible::rowCount() const {
    return RowCount;
}

QAccessibleInterface* TableAccessible::cellInterface(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // A reference, so that the id assigned below is kept in the list and later calls return the
    // same interface instead of registering a second one.
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        // Qt's accessibility cache owns the cell from here on; the destructor hands it back.
        auto* cell = new CellAccessible(static_cast<ResultsTable*>(widget()), this,
                                        index / ColumnCount - HeaderRows, index % ColumnCount);
        id = QAccessible::registerAccessibleInterface(cell);
    }
    return QAccessible::accessibleInterface(id);
}

} // namespace velmora
