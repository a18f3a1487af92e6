/*
 * Makes a window's labels, boxes and buttons through add, which records each with its designed
 * place and font, and places them all again in setZoom. add sets neither geometry nor font, so a
 * window calls setZoom once its controls are made. Each zoom is worked out from the designed
 * values, not the current ones, so rounding does not build up from one zoom to the next.
 */
#include "window/main/zoomed_controls.h"

#include "table/zoomed_rect.h"
#include "window/common/qt_text.h"
#include "window/main/whole_characters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

QLabel* ZoomedControls::addLabel(const char* name, QPoint designedTopLeft, const QString& caption,
                                 const layout::FontSpec& font) {
    auto* label = add<QLabel>(name, QRect(designedTopLeft, QSize(1, 1)), font, true);
    label->setText(caption);
    return label;
}

QLineEdit* ZoomedControls::addBox(const char* name, QRect designed,
                                  std::string_view accessibleName) {
    auto* box = add<QLineEdit>(name, designed, layout::BoxFont);
    box->setMaxLength(layout::BoxMaxLength);
    box->setAcceptDrops(false);
    box->setValidator(new WholeCharacters(box));
    box->setAccessibleName(qtText(accessibleName));
    return box;
}

QPushButton* ZoomedControls::addButton(const char* name, QRect designed, const QString& caption,
                                       const layout::FontSpec& font) {
    auto* button = add<QPushButton>(name, designed, font);
    button->setText(caption);
    button->setAutoDefault(true);
    return button;
}

void ZoomedControls::setZoom(int percent, QPoint origin) const {
    for (const Placed& placed : controls_) {
        placed.control->setFont(layout::fontOf(placed.font, percent));
        const QRect zoomed = zoom::scaled(placed.designed, percent).translated(origin);
        if (placed.fitsText) {
            placed.control->move(zoomed.topLeft());
            // Comes after setFont and setText, since the size that fits depends on both.
            placed.control->adjustSize();
        } else {
            placed.control->setGeometry(zoomed);
        }
    }
}

} // namespace velmora
