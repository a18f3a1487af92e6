/*
 * Searches for triples by side on each change of the typed text and offers the page of the one
 * selected. The text goes through readSide and triplesWithSide into found_, and from there row by
 * row into the table. Row n of the table is row n of found_, which onShowPage relies on to get
 * from the selection back to a triple, so the two must change together and the table must not be
 * sorted on its own. The selection also decides whether the page button is enabled.
 */
#include "window/find_side_dialog.h"

#include "search/messages.h"
#include "search/side_search.h"
#include "table/row_text.h"
#include "window/object_names.h"
#include "window/qt_text.h"
#include "window/window_layout.h"
#include "window/window_texts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Enough digits for the largest side, and no other characters, however they arrive.
constexpr int SideDigits = 9;

} // namespace

FindSideDialog::FindSideDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(object_name::FindSideDialog));
    setWindowTitle(qtText(FindSideTitle));

    sideBox_ = new QLineEdit(this);
    sideBox_->setObjectName(QLatin1String(object_name::SideBox));
    sideBox_->setMaxLength(SideDigits);
    // The pattern accepts an empty text, so the box can be cleared. It checks characters and
    // length only; whether the number is in range is for readSide to say.
    sideBox_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(SideDigits)), sideBox_));
    auto* sideLabel = new QLabel(qtText(SideBoxCaption), this);
    sideLabel->setBuddy(sideBox_);

    matches_ = new QTableWidget(0, ColumnCount, this);
    matches_->setObjectName(QLatin1String(object_name::SideMatches));
    matches_->setAccessibleName(qtText(SideMatchesName));
    QStringList headings;
    for (const std::string_view heading : ColumnHeadings) {
        headings.append(qtText(heading));
    }
    matches_->setHorizontalHeaderLabels(headings);
    matches_->verticalHeader()->hide();
    matches_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matches_->setSelectionBehavior(QAbstractItemView::SelectRows);
    matches_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the next control and doesn't step through its cells; the arrow
    // keys still move between rows.
    matches_->setTabKeyNavigation(false);
    matches_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    summary_ = new QLabel(this);
    summary_->setObjectName(QLatin1String(object_name::SideSummary));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    // A button with the action role triggers neither accepted nor rejected, so its click is
    // connected by itself below and the dialog stays open after a page is asked for.
    showPageButton_ = buttons->addButton(qtText(ShowPageCaption), QDialogButtonBox::ActionRole);
    showPageButton_->setObjectName(QLatin1String(object_name::ShowPageButton));
    // As the default button it answers Enter typed in the side box. It starts disabled because
    // nothing is selected yet.
    showPageButton_->setDefault(true);
    showPageButton_->setEnabled(false);
    buttons->addButton(qtText(CloseCaption), QDialogButtonBox::RejectRole);

    auto* sideRow = new QHBoxLayout;
    sideRow->addWidget(sideLabel);
    sideRow->addWidget(sideBox_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sideRow);
    layout->addWidget(matches_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);
    resize(560, 420);

    connect(sideBox_, &QLineEdit::textChanged, this, &FindSideDialog::onSideChanged);
    connect(matches_, &QTableWidget::itemSelectionChanged, this,
            [this] { showPageButton_->setEnabled(!matches_->selectedItems().isEmpty()); });
    connect(matches_, &QTableWidget::cellDoubleClicked, this, &FindSideDialog::onShowPage);
    connect(showPageButton_, &QPushButton::clicked, this, &FindSideDialog::onShowPage);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Called once by hand, since no text has changed yet: it puts the range hint in the summary
    // for the empty box. It must come after the widgets and connections it works through.
    onSideChanged();
}

void FindSideDialog::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
    matches_->resizeColumnsToContents();
    // The dialog takes the size its layout suggests for the new font, giving up the size it had
    // before.
    adjustSize();
}

void FindSideDialog::onSideChanged() {
    // Removing the old rows first also drops their selection, so a row chosen for the previous
    // number isn't carried over to the new one.
    matches_->setRowCount(0);
    const Expected<std::uint32_t> side = readSide(sideBox_->text().toStdString());
    if (!side) {
        // Emptied along with the table, so no triples of the earlier number remain behind an empty
        // list.
        found_ = {};
        summary_->setText(qtText(SideRangeHint).arg(LargestSide));
        return;
    }
    found_ = triplesWithSide(*side);
    matches_->setRowCount(static_cast<int>(found_.rows.size()));
    for (int row = 0; row < matches_->rowCount(); ++row) {
        const RowTexts cells = formatRow(found_.rows[static_cast<std::size_t>(row)]);
        for (int column = 0; column < ColumnCount; ++column) {
            // The table takes ownership of each item and deletes it when its row is removed.
            matches_->setItem(row, column,
                              new QTableWidgetItem(
                                  QString::fromStdString(cells[static_cast<std::size_t>(column)])));
        }
    }
    QString summary =
        QString::fromStdString(sideCountMessage(found_.rows.size(), *side, found_.beyondRange > 0));
    // Matches beyond the range are counted but get no row. With 2 rows and 1 beyond, the first
    // line is made from the 2 and told that there are more, and a second line is made from the 1.
    if (found_.beyondRange > 0) {
        summary += u'\n' + QString::fromStdString(beyondRangeMessage(found_.beyondRange, *side));
    }
    summary_->setText(summary);
    if (matches_->rowCount() > 0) {
        // Selecting the first row enables the page button, so Enter works straight after typing.
        // The cells must be filled before this, because selectedItems returns only cells that hold
        // an item.
        matches_->selectRow(0);
    }
}

void FindSideDialog::onShowPage() {
    const QList<QTableWidgetItem*> chosen = matches_->selectedItems();
    if (chosen.isEmpty()) {
        return;
    }
    // One whole row is selected at a time, so the first selected item gives the same row as the
    // others. That row number indexes found_ directly.
    const TripleRow& triple = found_.rows.at(static_cast<std::size_t>(chosen.front()->row()));
    emit pageRequested({triple.x, triple.y});
}

} // namespace velmora
