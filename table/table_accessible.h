#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace velmora {

class ResultsTable;

// Presents the results table to screen readers as a table of RowCount rows and ColumnCount
// columns with the column headings as header cells; each cell reads exactly what is drawn.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TableAccessible(ResultsTable* table);
    ~TableAccessible() override;

    // The factory for QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    // QAccessibleInterface
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessible::State state() const override;
    // The current cell while the keyboard is in the table.
    [[nodiscard]] QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface: "show menu" opens the table's context menu, as the keyboard's
    // Menu key does, and each of the table's actions (Copy page, ...) can be done directly, named
    // as its menu item without ampersands or dots.
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QString localizedActionName(const QString& actionName) const override;
    [[nodiscard]] QString localizedActionDescription(const QString& actionName) const override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

    // QAccessibleTableInterface; rows and columns count from 0 here.
    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* cellAt(int row, int column) const override;
    [[nodiscard]] int selectedCellCount() const override { return 0; }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    [[nodiscard]] QString columnDescription(int column) const override;
    [[nodiscard]] QString rowDescription(int row) const override;
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override { return 0; }
    [[nodiscard]] int columnCount() const override;
    [[nodiscard]] int rowCount() const override;
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override { return {}; }
    [[nodiscard]] bool isColumnSelected(int) const override { return false; }
    [[nodiscard]] bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells read the table when asked, so a change needs no bookkeeping here.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    [[nodiscard]] QAccessibleInterface* headerCell(int column) const;

private:
    [[nodiscard]] QAction* tableAction(const QString& actionName) const;
    [[nodiscard]] QAccessibleInterface* cellInterface(int index) const;

    // Child index: the header row first, then the rows of the table, left to right.
    // Cells are made on first use and belong to Qt's accessibility cache.
    mutable std::vector<QAccessible::Id> cellIds_;
};

} // namespace velmora
