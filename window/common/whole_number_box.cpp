#include "window/common/whole_number_box.h"

#include "presentation/worksheet.h"
#include "window/common/line_edit_accessible.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader.h"
#include "window/common/window_texts.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace velmora {

WholeNumberBox::WholeNumberBox(QWidget* parent, std::function<void(const QString& held)> refused)
    : QSpinBox(parent), refused_(std::move(refused)) {
}

WholeNumberBox* WholeNumberBox::versionBox(QWidget* parent,
                                           const std::function<void(const QString& said)>& tell) {
    // Made with an empty callback because the real one needs the box itself; it is set before the
    // box is returned.
    auto* box = new WholeNumberBox(parent, {});
    box->refused_ = [box, tell](const QString& held) {
        tell(translated(VersionRefused)
                 .arg(held)
                 .arg(FirstVersion)
                 .arg(LastVersion)
                 .arg(box->value()));
    };
    // The range comes before the value, since setValue() would otherwise clamp the number to the
    // spin box's default range.
    box->setRange(static_cast<int>(FirstVersion), static_cast<int>(LastVersion));
    box->setValue(static_cast<int>(
        versionFrom(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()))));
    return box;
}

QValidator::State WholeNumberBox::validate(QString& text, int& position) const {
    const QValidator::State state = QSpinBox::validate(text, position);
    if (state != QValidator::Invalid) {
        return state;
    }
    // Digits and the locale's group separators, no more than a whole number of ours holds.
    QString digits = text.trimmed();
    // With a comma as separator, "5,000,001" is checked as 7 digits and stays typeable even if out
    // of range; 13 digits are refused at once.
    digits.remove(locale().groupSeparator());
    const bool allDigits =
        !digits.isEmpty() && digits.size() <= 12 &&
        std::all_of(digits.begin(), digits.end(), [](QChar ch) { return ch.isDigit(); });
    return allDigits ? QValidator::Intermediate : QValidator::Invalid;
}

void WholeNumberBox::keyPressEvent(QKeyEvent* event) {
    const bool taking = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (taking) {
        // Must come before the base class handles the key, as that may replace the refused text
        // with a valid number.
        tellWhenRefused();
    }
    QSpinBox::keyPressEvent(event);
    if (taking) {
        // The number Enter has just taken is now the one a later refusal goes back to.
        valueBeforeTyping_ = value();
    }
}

void WholeNumberBox::focusInEvent(QFocusEvent* event) {
    valueBeforeTyping_ = value();
    // Selected as Tab brings the keyboard in, and said so once screen readers know the box.
    if (screenReaderListens() && selectsAllOnFocus(event->reason()) && lineEdit() != nullptr) {
        selectTellingAfterFocus(*lineEdit(), [this, event] { QSpinBox::focusInEvent(event); });
        return;
    }
    QSpinBox::focusInEvent(event);
}

void WholeNumberBox::focusOutEvent(QFocusEvent* event) {
    // Judged first, for the same reason as with Enter: the base class settles the text when focus
    // leaves.
    tellWhenRefused();
    QSpinBox::focusOutEvent(event);
}

void WholeNumberBox::takeTyped(const QString& typed) {
    valueBeforeTyping_ = value();
    lineEdit()->setText(typed);
    tellWhenRefused();
    interpretText();
    valueBeforeTyping_ = value();
}

void WholeNumberBox::tellWhenRefused() {
    QString held = text();
    int position = 0;
    if (QSpinBox::validate(held, position) != QValidator::Acceptable) {
        // The text is read before setValue() overwrites it, and the value is restored before
        // refused_ runs, since the version box's message reads value(). With 1234 kept and 10000
        // typed beyond the range, the box shows 1234 again and refused_ gets "10000". An emptied
        // box is refused as well, with an empty text.
        const QString typed = cleanText();
        setValue(valueBeforeTyping_);
        refused_(typed);
    }
}

} // namespace velmora
