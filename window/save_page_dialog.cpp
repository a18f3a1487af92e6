/*
 * Asks which columns to leave blank and where to save, then writes the page as CSV or PDF. The
 * caller hands over the rows with setHandout before a save; onSave asks for a name and passes it
 * to saveTo, which blanks the ticked columns and picks the format from the name's ending. The
 * dialog closes on success, while a cancelled file choice or a failed save leaves it open with the
 * boxes as ticked.
 */
#include "window/save_page_dialog.h"

#include "table/handout_document.h"
#include "table/pdf_document.h"
#include "window/error_box.h"
#include "window/object_names.h"
#include "window/qt_text.h"
#include "window/window_layout.h"
#include "window/window_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The columns that can be left blank: a, b, c and angle.
constexpr std::array<int, 4> BlankableColumns = {2, 3, 4, 5};

bool isCsvName(const QString& path) {
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}

bool writeCsv(const QString& path, const std::string& text) {
    // Written whole or not at all: a failed save leaves an older file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The result of write needs no check here: QSaveFile remembers a write error, and commit then
    // returns false and leaves the target file alone.
    file.write(text.data(), static_cast<qint64>(text.size()));
    return file.commit();
}

} // namespace

SavePageDialog::SavePageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(object_name::SavePageDialog));
    setWindowTitle(qtText(SavePageTitle));

    auto* blankLine = new QHBoxLayout;
    blankLine->addWidget(new QLabel(qtText(LeaveBlankCaption), this));
    // Box, caption and object name share one index, the same that blankColumns uses for
    // BlankableColumns, so these lists must keep one order.
    for (std::size_t box = 0; box < blankBoxes_.size(); ++box) {
        blankBoxes_[box] = new QCheckBox(qtText(BlankColumnCaptions[box]), this);
        blankBoxes_[box]->setObjectName(QLatin1String(object_name::BlankColumnBoxes[box]));
        blankLine->addWidget(blankBoxes_[box]);
    }
    blankLine->addStretch();

    auto* hint = new QLabel(qtText(SavePageHint), this);
    hint->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save =
        buttons->addButton(qtText(SavePageButtonCaption), QDialogButtonBox::AcceptRole);
    save->setObjectName(QLatin1String(object_name::SavePageButton));
    save->setDefault(true);
    buttons->addButton(qtText(CloseCaption), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &SavePageDialog::onSave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(blankLine);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    setZoom(100);
}

void SavePageDialog::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
}

void SavePageDialog::setHandout(Handout handout) {
    handout_ = std::move(handout);
}

// With the first and last boxes ticked, box 0 sets column 2 and box 3 sets column 5; columns 3 and
// 4 are set to false.
BlankColumns SavePageDialog::blankColumns() const {
    BlankColumns blank;
    for (std::size_t box = 0; box < blankBoxes_.size(); ++box) {
        blank.set(static_cast<std::size_t>(BlankableColumns[box]), blankBoxes_[box]->isChecked());
    }
    return blank;
}

// Blanks columns in a separate Handout, so handout_ keeps its values and a later save can leave
// other columns blank. A name not ending in .csv gets a PDF, whatever ending it has.
bool SavePageDialog::saveTo(const QString& path) const {
    const Handout shown{handout_.first, withBlankColumns(handout_.rows, blankColumns())};
    if (isCsvName(path)) {
        return writeCsv(path, csvText(shown.rows));
    }
    return writeHandoutPdf(path, shown, paperSizeFor(QLocale::system()),
                           layout::fontOf(layout::TableFont));
}

void SavePageDialog::onSave() {
    const QString pdfFilter = qtText(PdfDocumentFilter);
    const QString csvFilter = qtText(CsvFilter);
    // Goes in as the filter selected at first and comes back as the one the user left selected.
    QString chosenFilter = pdfFilter;
    const QString suggested =
        QStringLiteral("triples-%1-%2.pdf").arg(handout_.first.x).arg(handout_.first.y);
    QString path =
        QFileDialog::getSaveFileName(this, qtText(SavePageTitle), suggested,
                                     pdfFilter + QStringLiteral(";;") + csvFilter, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // A name typed without its ending gets the chosen kind's.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += chosenFilter == csvFilter ? QStringLiteral(".csv") : QStringLiteral(".pdf");
    }
    if (!saveTo(path)) {
        showErrorBox(this, qtText(SavePageFailed).arg(QDir::toNativeSeparators(path)));
        return;
    }
    accept();
}

} // namespace velmora
