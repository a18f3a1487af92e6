#include "window/dialogs/save_page_dialog.h"

#include "documents/handout_document.h"
#include "documents/pdf_document.h"
#include "storage/whole_file.h"
#include "window/common/error_box.h"
#include "window/common/object_names.h"
#include "window/common/platform_dialogs.h"
#include "window/common/qt_text.h"
#include "window/common/window_layout.h"
#include "window/common/window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// The columns that can be left blank: a, b, c and angle.
constexpr std::array<int, 4> BlankableColumns = {2, 3, 4, 5};

} // namespace

SavePageDialog::SavePageDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(object_name::SavePageDialog));
    setWindowTitle(qtText(SavePageTitle));

    auto* blankLine = new QHBoxLayout;
    blankLine->addWidget(new QLabel(qtText(LeaveBlankCaption), this));
    for (std::size_t box = 0; box < blankBoxes_.size(); ++box) {
        blankBoxes_[box] = new QCheckBox(qtText(BlankColumnCaptions[box]), this);
        blankBoxes_[box]->setObjectName(QLatin1String(object_name::BlankColumnBoxes[box]));
        blankLine->addWidget(blankBoxes_[box]);
    }
    blankLine->addStretch();

    auto* kindLine = new QHBoxLayout;
    auto* kindCaption = new QLabel(qtText(SaveKindCaption), this);
    kindBox_ = new QComboBox(this);
    kindBox_->setObjectName(QLatin1String(object_name::SavePageKind));
    kindBox_->addItem(qtText(PdfDocumentFilter), QStringLiteral("pdf"));
    kindBox_->addItem(qtText(CsvFilter), QStringLiteral("csv"));
    kindCaption->setBuddy(kindBox_);
    kindLine->addWidget(kindCaption);
    kindLine->addWidget(kindBox_);
    kindLine->addStretch();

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
    layout->addLayout(kindLine);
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

BlankColumns SavePageDialog::blankColumns() const {
    BlankColumns blank;
    for (std::size_t box = 0; box < blankBoxes_.size(); ++box) {
        blank.set(static_cast<std::size_t>(BlankableColumns[box]), blankBoxes_[box]->isChecked());
    }
    return blank;
}

bool SavePageDialog::saveTo(const QString& path) const {
    return writeWholeFile(path,
                          [&](QIODevice& file) { return write(file, QFileInfo(path).suffix()); })
        .written;
}

bool SavePageDialog::write(QIODevice& file, const QString& suffix) const {
    const Handout shown{handout_.first, withBlankColumns(handout_.rows, blankColumns())};
    if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        const std::string text = csvText(shown.rows);
        return file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
    }
    return writeHandoutPdf(file, shown, paperSizeFor(QLocale::system()),
                           layout::fontOf(layout::TableFont));
}

void SavePageDialog::onSave() {
    // An exercise and its answers side by side in a folder, told apart by their names.
    const QString suffix = kindBox_->currentData().toString();
    const QString suggested =
        QStringLiteral("triples-%1-%2%3.%4")
            .arg(handout_.first.x)
            .arg(handout_.first.y)
            .arg(blankColumns().any() ? QStringLiteral("-exercise") : QString())
            .arg(suffix);
    std::vector<FileKind> kinds;
    for (int kind = 0; kind < kindBox_->count(); ++kind) {
        kinds.push_back({kindBox_->itemText(kind), kindBox_->itemData(kind).toString()});
    }
    // The chosen kind first: the file dialog's filter and the ending a bare name gets.
    std::rotate(kinds.begin(), kinds.begin() + kindBox_->currentIndex(), kinds.end());
    const bool saved = saveFileAs(
        this, qtText(SavePageTitle), suggested, kinds,
        [this](QIODevice& file, const QString& kind) { return write(file, kind); },
        qtText(SavePageFailed));
    if (saved) {
        accept();
    }
}

} // namespace velmora
