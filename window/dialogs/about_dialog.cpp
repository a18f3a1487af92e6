#include "window/dialogs/about_dialog.h"

#include "system/program_identity.h"
#include "window/common/artwork.h"
#include "window/common/qt_text.h"
#include "window/common/web_link.h"
#include "window/common/window_layout.h"
#include "window/common/window_texts.h"
#include "window/dialogs/about_names.h"
#include "window/dialogs/about_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velmora {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(object_name::AboutDialog));
    setWindowTitle(translated(AboutCaption));

    name_ = plainLabel(qtText(AppTitle), this);

    auto* link = new WebLink(QUrl(qtText(program::MakerUrl)), this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The keyboard starts on Close, as in any message box, after a screen reader has read the
    // box's text; Tab reaches the link.
    buttons->button(QDialogButtonBox::Close)->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name_);
    const QString version = translated(AboutVersion).arg(qtText(program::Version));
    // Said with the version: a screen reader reads a box's lines as it opens, but not those of
    // one or two words.
    name_->setAccessibleName(QStringLiteral("%1, %2").arg(name_->text(), version));
    layout->addWidget(plainLabel(version, this));
    layout->addWidget(plainLabel(translated(AboutSummary), this));
    layout->addWidget(plainLabel(translated(AboutLicence), this));
    layout->addWidget(link);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(appIcon());
    setZoom(100);
}

void AboutDialog::setZoom(int percent) {
    const QFont text = layout::fontOf(layout::WindowFont, percent);
    setFont(text);
    QFont nameFont = text;
    nameFont.setBold(true);
    // The layout's fonts are set in pixels, so they have no point size to scale.
    if (nameFont.pixelSize() > 0) {
        nameFont.setPixelSize(qRound(nameFont.pixelSize() * 1.5));
    } else {
        nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    }
    name_->setFont(nameFont);
}

} // namespace velmora
