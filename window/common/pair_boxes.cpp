/*
 * Builds the controls in which a window takes a pair, and later turns the two typed texts into a
 * PairEntry. The two functions share no state: the caller keeps the pointers from the returned row
 * and hands its boxes back when the pair is wanted.
 */
#include "window/common/pair_boxes.h"

#include "search/messages.h"
#include "search/pair_entry.h"
#include "window/common/error_box.h"
#include "window/common/qt_text.h"
#include "window/common/window_layout.h"
#include "window/common/window_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace velmora {

PairBoxRow makePairBoxRow(QWidget* owner, const PairBoxNames& names) {
    PairBoxRow row;
    // The layout has no parent yet, so the caller must place it in a window or another layout; the
    // labels, boxes and button already belong to owner.
    row.layout = new QHBoxLayout;
    const auto addBox = [&](UiText caption, std::string_view accessibleName, const char* name) {
        auto* label = new QLabel(translated(caption), owner);
        auto* box = new QLineEdit(owner);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(qtText(accessibleName));
        box->setMaxLength(layout::BoxMaxLength);
        // The buddy is what lets the caption's mnemonic move the keyboard into the box.
        label->setBuddy(box);
        row.layout->addWidget(label);
        row.layout->addWidget(box);
        return box;
    };
    row.xBox = addBox(TriangleXCaption, XBoxCaption, names.xBox);
    row.yBox = addBox(TriangleYCaption, YBoxCaption, names.yBox);
    row.showButton = new QPushButton(translated(ShowPairCaption), owner);
    row.showButton->setObjectName(QLatin1String(names.showButton));
    row.layout->addWidget(row.showButton);
    row.layout->addStretch();
    return row;
}

std::optional<PairEntry> readPairBoxes(QWidget* parent, const QLineEdit& xBox,
                                       const QLineEdit& yBox) {
    const std::string xText = xBox.text().toStdString();
    const std::string yText = yBox.text().toStdString();
    const Expected<PairEntry> entry = readPair(xText, yText);
    if (!entry) {
        showErrorBox(parent, translatedPhrase(entry.failure()));
        // The user has already been told why, so a caller that gets no pair need only stop.
        return std::nullopt;
    }
    return *entry;
}

} // namespace velmora
