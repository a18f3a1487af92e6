#include "window/projector/projector_table.h"

#include "translations/translated_text.h"
#include "window/common/qt_text.h"
#include "window/common/window_layout.h"
#include "window/common/window_texts.h"
#include "window/projector/projector_texts.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmora {

namespace {

// The headings and seventeen rows down the view.
constexpr int Lines = ProjectorRows::RowsAtOnce + 1;
// A font's line in its pixel size: the rows' pitch is this much larger than their font.
constexpr double LinePitch = 1.1;
// Characters between two columns, and at each side.
constexpr int Gap = 2;

QString headingOf(std::size_t column) {
    return translatedCore(HeadingsContext, ColumnHeadings.at(column));
}

} // namespace

ProjectorRows::ProjectorRows(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(projector_name::Rows));
    setAccessibleName(translated(TableName));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ProjectorRows::showRows(std::vector<RowTexts> rows) {
    rows_ = std::move(rows);
    half_ = 0;
    describeForScreenReaders();
    update();
}

void ProjectorRows::describeForScreenReaders() {
    // The rows shown, a line each, every number with its heading, as the table's cells are read.
    QStringList lines;
    for (const RowTexts& row : shownRows()) {
        QStringList cells;
        for (std::size_t column = 0; column < row.size(); ++column) {
            cells.append(headingOf(column) + u' ' + qtText(row[column]));
        }
        lines.append(cells.join(QLatin1String(", ")));
    }
    setAccessibleDescription(lines.join(u'\n'));
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

int ProjectorRows::halves() const {
    return std::max(1, (static_cast<int>(rows_.size()) + RowsAtOnce - 1) / RowsAtOnce);
}

void ProjectorRows::showHalf(int half) {
    half_ = std::clamp(half, 0, halves() - 1);
    describeForScreenReaders();
    update();
}

std::vector<RowTexts> ProjectorRows::shownRows() const {
    const auto first = static_cast<std::size_t>(half_ * RowsAtOnce);
    const std::size_t end = std::min(rows_.size(), first + RowsAtOnce);
    return first < end ? std::vector<RowTexts>(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                                               rows_.begin() + static_cast<std::ptrdiff_t>(end))
                       : std::vector<RowTexts>{};
}

std::vector<int> ProjectorRows::columnWidths() const {
    // The page's widest texts, both halves', so that a column does not move between them.
    std::vector<int> widths(ColumnCount);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        int widest = static_cast<int>(headingOf(column).size());
        for (const RowTexts& row : rows_) {
            widest = std::max(widest, static_cast<int>(row[column].size()));
        }
        widths[column] = widest;
    }
    return widths;
}

QFont ProjectorRows::rowFont() const {
    // As large as the height allows for all the lines, and no wider than the view.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    int pixels = std::max(8, static_cast<int>(height() / (Lines * LinePitch)));
    font.setPixelSize(pixels);
    const std::vector<int> widths = columnWidths();
    const int characters =
        std::accumulate(widths.begin(), widths.end(), 0) + Gap * (ColumnCount + 1);
    const double across = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) * characters;
    if (across > width()) {
        pixels = std::max(8, static_cast<int>(pixels * width() / across));
        font.setPixelSize(pixels);
    }
    return font;
}

void ProjectorRows::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QFont font = rowFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double pitch = height() / double(Lines);
    const double character = metrics.horizontalAdvance(QLatin1Char('0'));
    const std::vector<int> widths = columnWidths();
    const int characters =
        std::accumulate(widths.begin(), widths.end(), 0) + Gap * (ColumnCount + 1);
    // The columns in the middle of the view, the numbers to the right of theirs.
    const double left = std::max(0.0, (width() - characters * character) / 2);
    // Every line as thick as every other, thin beside the digits.
    const int lineThickness = std::max(1, static_cast<int>(std::lround(pitch / 30)));
    const std::vector<RowTexts> shown = shownRows();
    for (int line = 0; line < Lines; ++line) {
        const double top = line * pitch;
        const double baseline = top + (pitch + metrics.ascent() - metrics.descent()) / 2;
        double x = left + Gap * character;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            const QString text = line == 0 ? headingOf(column)
                                 : static_cast<std::size_t>(line - 1) < shown.size()
                                     ? qtText(shown[static_cast<std::size_t>(line - 1)][column])
                                     : QString();
            const double textWidth = metrics.horizontalAdvance(text);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x + widths[column] * character - textWidth, baseline), text);
            x += (widths[column] + Gap) * character;
        }
        if (line > 0) {
            painter.fillRect(QRect(static_cast<int>(left), static_cast<int>(std::lround(top)),
                                   static_cast<int>(characters * character), lineThickness),
                             QColor(150, 150, 150));
        }
    }
}

ProjectorTable::ProjectorTable(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(projector_name::Window));
    setWindowTitle(translated(projector::Title));

    // Made in the order Tab moves through them.
    const auto addBox = [this](std::string_view caption, const char* name) {
        auto* label = new QLabel(qtText(caption), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(qtText(caption));
        box->setMaxLength(layout::BoxMaxLength);
        label->setBuddy(box);
        connect(box, &QLineEdit::returnPressed, this,
                [this] { emit goRequested(xBox_->text(), yBox_->text()); });
        return std::pair{label, box};
    };
    const auto [xLabel, xBox] = addBox(XBoxCaption, projector_name::XBox);
    const auto [yLabel, yBox] = addBox(YBoxCaption, projector_name::YBox);
    xBox_ = xBox;
    yBox_ = yBox;
    goButton_ = new QPushButton(translated(GoCaption), this);
    goButton_->setObjectName(QLatin1String(projector_name::GoButton));
    connect(goButton_, &QPushButton::clicked, this,
            [this] { emit goRequested(xBox_->text(), yBox_->text()); });
    whichRows_ = new QLabel(this);
    rows_ = new ProjectorRows(this);

    auto* bar = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(xLabel), static_cast<QWidget*>(xBox_),
                             static_cast<QWidget*>(yLabel), static_cast<QWidget*>(yBox_),
                             static_cast<QWidget*>(goButton_)}) {
        bar->addWidget(control);
    }
    bar->addSpacing(24);
    bar->addWidget(whichRows_, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(bar);
    whole->addWidget(rows_, 1);

    const auto addKey = [this](QKeySequence key, auto onTriggered) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, onTriggered);
        addAction(action);
    };
    addKey(QKeySequence(Qt::Key_PageDown), [this] {
        rows_->showHalf(rows_->shownHalf() + 1);
        showWhichRows();
    });
    addKey(QKeySequence(Qt::Key_PageUp), [this] {
        rows_->showHalf(rows_->shownHalf() - 1);
        showWhichRows();
    });
    addKey(QKeySequence(Qt::Key_Escape), [this] { close(); });
    showWhichRows();
    goButton_->setFocus();
}

void ProjectorTable::showRows(std::vector<RowTexts> rows) {
    rows_->showRows(std::move(rows));
    showWhichRows();
}

void ProjectorTable::showPair(const QString& x, const QString& y) {
    xBox_->setText(x);
    yBox_->setText(y);
}

void ProjectorTable::showWhichRows() {
    const std::size_t shown = rows_->shownRows().size();
    if (shown == 0) {
        whichRows_->setText(translated(projector::NoPage));
        return;
    }
    const int first = rows_->shownHalf() * ProjectorRows::RowsAtOnce + 1;
    whichRows_->setText(translated(projector::ShownRows)
                            .arg(first)
                            .arg(first + static_cast<int>(shown) - 1)
                            .arg(rows_->rowCount()));
}

void ProjectorTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitControls();
}

void ProjectorTable::fitControls() {
    // The bar's text a third of the rows' size, at the window's font at least.
    QFont bar = layout::fontOf(layout::BoxFont);
    bar.setPixelSize(std::max(bar.pixelSize(), height() / 40));
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != rows_) {
            control->setFont(bar);
        }
    }
    const QFontMetrics metrics(bar);
    xBox_->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00000")) + 16);
    yBox_->setFixedWidth(xBox_->width());
    // Laid out at once in the new font: no control is left at its old, smaller size.
    if (layout() != nullptr) {
        layout()->activate();
    }
}

} // namespace velmora
