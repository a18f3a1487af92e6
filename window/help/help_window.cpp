#include "window/help/help_window.h"

#include "window/common/line_by_line_text.h"
#include "window/common/window_layout.h"
#include "window/help/help_texts.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace velmora {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QLatin1String(help_name::Window));
    setWindowTitle(translated(help::Title));

    lines_ = new LineByLineText(this);
    lines_->setObjectName(QLatin1String(help_name::Lines));
    lines_->setAccessibleName(translated(help::LinesName));
    lines_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* about = buttons->addButton(translated(help::AboutButton), QDialogButtonBox::ActionRole);
    about->setObjectName(QLatin1String(help_name::AboutButton));
    connect(about, &QPushButton::clicked, this, &HelpWindow::aboutRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The keyboard starts on Close, as in About, after a screen reader has read the lines.
    buttons->button(QDialogButtonBox::Close)->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setZoom(100);
}

void HelpWindow::showKeys(const HelpKeys& keys) {
    lines_->showLines(QStringList{
        translated(help::Paging).arg(keys.nextPage, keys.previousPage),
        translated(help::Menu),
        translated(help::Triangle).arg(keys.triangle),
        translated(help::FindSide).arg(keys.findSide),
        translated(help::Plot).arg(keys.plot),
        translated(help::Tree).arg(keys.tree),
        translated(help::Check).arg(keys.check),
        translated(help::SavePage).arg(keys.savePage),
        translated(help::Keys)
            .arg(keys.presentation, keys.zoomIn, keys.zoomOut, keys.goToTable, keys.tableView),
    }
                          .join(u'\n'));
    adjustSize();
}

void HelpWindow::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
    // Lines of a readable length, wrapped: about sixty characters.
    lines_->setFixedWidth(QFontMetrics(font()).averageCharWidth() * 64);
    adjustSize();
}

QString HelpWindow::lines() const {
    return lines_->text();
}

} // namespace velmora
