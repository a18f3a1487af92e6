#include "window/tree/tree_window.h"

#include "text/visible_text.h"
#include "window/common/object_names.h"
#include "window/common/pair_boxes.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader_notice.h"
#include "window/common/tone_player.h"
#include "window/common/window_layout.h"
#include "window/common/window_position.h"
#include "window/common/window_texts.h"
#include "window/tree/tree_names.h"
#include "window/tree/tree_texts.h"
#include "window/tree/tree_view.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Plain text keeps signs such as < from being read as markup. Wrapping ties a line's height to the
// window's width, which is why moveTo measures the window again after setting the texts.
QLabel* textLine(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

} // namespace

TreeWindow::TreeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(object_name::TreeWindow));
    setWindowTitle(translated(TreeTitle));

    // Made in the order Tab moves through them.
    const PairBoxRow pairRow = makePairBoxRow(
        this, {object_name::TreeXBox, object_name::TreeYBox, object_name::TreeShowButton});
    xBox_ = pairRow.xBox;
    yBox_ = pairRow.yBox;
    for (QLineEdit* box : {xBox_, yBox_}) {
        connect(box, &QLineEdit::returnPressed, this, &TreeWindow::onShowTypedPair);
    }
    connect(pairRow.showButton, &QPushButton::clicked, this, &TreeWindow::onShowTypedPair);
    // Or the triple itself, either leg first.
    auto* tripleLabel = new QLabel(translated(TreeTripleCaption), this);
    tripleBox_ = new QLineEdit(this);
    tripleBox_->setObjectName(QLatin1String(object_name::TreeTripleBox));
    tripleBox_->setMaxLength(layout::BoxMaxLength * 3);
    tripleBox_->setPlaceholderText(QStringLiteral("20, 21, 29"));
    tripleLabel->setBuddy(tripleBox_);
    connect(tripleBox_, &QLineEdit::returnPressed, this, &TreeWindow::onShowTypedTriple);
    // Before the row's closing room.
    pairRow.layout->insertWidget(pairRow.layout->count() - 1, tripleLabel);
    pairRow.layout->insertWidget(pairRow.layout->count() - 1, tripleBox_);

    view_ = new TreeView(this);
    connect(view_, &TreeView::pairRequested, this, &TreeWindow::moveTo);
    notice_ = new ScreenReaderNotice(this);
    tones_ = new TonePlayer(this);
    connect(view_, &TreeView::childChosen, this,
            [this] { notice_->say(view_->chosenChildSentence()); });
    path_ = textLine(this, object_name::TreePath);
    working_ = textLine(this, object_name::TreeWorking);
    note_ = textLine(this, object_name::TreeNote);

    QHBoxLayout* const buttons = makeButtonRow();
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(pairRow.layout);
    whole->addWidget(path_);
    whole->addWidget(working_);
    whole->addWidget(view_, 1);
    whole->addWidget(note_);
    whole->addLayout(buttons);
    // Never smaller than the path's and the working's lines need: no line is cut off.
    whole->setSizeConstraint(QLayout::SetMinimumSize);

    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    connect(copyKey, &QAction::triggered, this, &TreeWindow::onCopy);
    addAction(copyKey);
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeKey, &QAction::triggered, this, &QWidget::close);
    addAction(closeKey);

    setZoom(100);
    showPair(TreeRoot);
    view_->setFocus();
}

// Parent, Show page, Copy and Close.
QHBoxLayout* TreeWindow::makeButtonRow() {
    parentButton_ = new QPushButton(translated(TreeParentCaption), this);
    parentButton_->setObjectName(QLatin1String(object_name::TreeParentButton));
    connect(parentButton_, &QPushButton::clicked, this, [this] {
        if (const auto above = parentOf(pair_)) {
            moveTo(above->pair);
        }
    });
    auto* showPageButton = new QPushButton(translated(ShowPageCaption), this);
    showPageButton->setObjectName(QLatin1String(object_name::TreeShowPageButton));
    connect(showPageButton, &QPushButton::clicked, this, &TreeWindow::onShowPage);
    auto* copyButton = new QPushButton(translated(CopyCaption), this);
    connect(copyButton, &QPushButton::clicked, this, &TreeWindow::onCopy);
    QCheckBox* const sound = makeSoundSwitch(this, *tones_, object_name::TreeTones);
    auto* closeButton = new QPushButton(translated(CloseCaption), this);
    closeButton->setObjectName(QLatin1String(object_name::CloseButton));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(parentButton_);
    buttons->addWidget(showPageButton);
    buttons->addWidget(copyButton);
    buttons->addWidget(sound);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    return buttons;
}

void TreeWindow::setZoom(int percent) {
    setFont(layout::fontOf(layout::WindowFont, percent));
    // The matrix's columns line up.
    QFont columns = layout::fontOf(layout::ColumnsFont, percent);
    columns.setStyleHint(QFont::TypeWriter);
    working_->setFont(columns);
    if (layout() != nullptr) {
        layout()->activate();
    }
    resizeWithinScreen(*this, sizeHint());
}

void TreeWindow::showPair(TreePair pair) {
    moveTo(pair);
}

void TreeWindow::showNote(const QString& note) {
    note_->setText(note);
    // Hidden when empty, so that the layout keeps no blank line for it.
    note_->setVisible(!note.isEmpty());
    if (!note.isEmpty()) {
        notice_->say(note);
    }
}

void TreeWindow::moveTo(TreePair pair) {
    if (pair.x > LargestTreeX) {
        showNote(translated(TreeLimitNote).arg(LargestTreeX));
        return;
    }
    pair_ = pair;
    showNote({});
    xBox_->setText(QString::number(pair.x));
    yBox_->setText(QString::number(pair.y));
    view_->showPair(pair);
    path_->setText(qtText(pathText(pair)));
    QStringList working;
    for (const std::string& line : moveWorking(pair)) {
        working.append(qtText(line));
    }
    working_->setText(working.isEmpty() ? translated(TreeRootNote) : working.join(u'\n'));
    parentButton_->setEnabled(parentOf(pair).has_value());
    // Opening on a triple, the window is read as it shows; a move is said, and heard a whole
    // tone lower for each level down from the root.
    if (isVisible()) {
        notice_->say(view_->shownSentences());
        tones_->play(
            tones::toneOf(tones::pitchOfDepth(static_cast<int>(pathFromRoot(pair).size()))));
    }
    // Grows, never shrinks, for a path or working that wraps to more lines.
    if (layout() != nullptr) {
        layout()->activate();
        resizeWithinScreen(*this, size().expandedTo(sizeHint()));
    }
}

void TreeWindow::onShowTypedPair() {
    const std::optional<PairEntry> entry = readPairBoxes(this, *xBox_, *yBox_);
    if (!entry) {
        return;
    }
    // The pair shown may differ from the one typed, so both are kept for the notes below.
    const TreePair first = firstPrimitiveFrom(entry->pair);
    moveTo(first);
    QStringList notes;
    if (entry->corrected) {
        notes.append(translated(TreeCorrectedNote).arg(entry->pair.x).arg(entry->pair.y));
    }
    if (first != TreePair{entry->pair.x, entry->pair.y}) {
        notes.append(translated(TreeFirstPrimitiveNote)
                         .arg(entry->pair.x)
                         .arg(entry->pair.y)
                         .arg(first.x)
                         .arg(first.y));
    }
    // Said after moveTo, which would have cleared it. Both notes can apply at once and then share
    // the line; with neither, the empty text hides it.
    showNote(notes.join(u' '));
}

void TreeWindow::onShowTypedTriple() {
    const QString typed = tripleBox_->text();
    if (const std::optional<TreePair> pair = pairOfTripleText(typed.toStdString())) {
        moveTo(*pair);
    } else {
        showNote(translated(TreeTripleRefused).arg(qtText(visibleText(typed.toStdString()))));
    }
}

void TreeWindow::onShowPage() {
    // Checked before the casts to 32 bits, so an x beyond the table is never cut down to some
    // other pair's.
    if (pair_.x > MaxX) {
        showNote(translated(TreeBeyondTableNote).arg(pair_.x).arg(MaxX));
        return;
    }
    emit pageRequested({static_cast<std::uint32_t>(pair_.x), static_cast<std::uint32_t>(pair_.y)});
}

void TreeWindow::onCopy() {
    // Text and picture go in together, and the program pasted into picks the form it can use. The
    // text is read from the labels, so at the root it holds the root's note.
    auto* copied = new QMimeData; // the clipboard takes it
    copied->setText(path_->text() + u'\n' + working_->text() + u'\n');
    copied->setImageData(view_->picture());
    QGuiApplication::clipboard()->setMimeData(copied);
}

} // namespace velmora
