#include "window/common/pair_boxes.h"

#include "window/common/error_box.h"
#include "window/common/qt_text.h"

#include <QLineEdit>

namespace velmora {

std::optional<PairEntry> readPairBoxes(QWidget* parent, const QLineEdit& xBox,
                                       const QLineEdit& yBox) {
    Expected<PairEntry> entry = readPair(xBox.text().toStdString(), yBox.text().toStdString());
    if (!entry) {
        showErrorBox(parent, qtText(entry.error()));
        return std::nullopt;
    }
    return *entry;
}

} // namespace velmora
