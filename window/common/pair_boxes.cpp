#include "window/common/pair_boxes.h"

#include "search/messages.h"
#include "search/pair_entry.h"
#include "window/common/error_box.h"
#include "window/common/qt_text.h"

#include <QLineEdit>
#include <string>

namespace velmora {

std::optional<PairEntry> readPairBoxes(QWidget* parent, const QLineEdit& xBox,
                                       const QLineEdit& yBox) {
    const std::string xText = xBox.text().toStdString();
    const std::string yText = yBox.text().toStdString();
    const Expected<PairEntry> entry = readPair(xText, yText);
    if (!entry) {
        // Said in the window's language: the first box that holds no whole number, as the
        // search reads them.
        const std::string& unread = parseInteger(xText) ? yText : xText;
        const QString said = translatedCore(MessagesContext, ConversionErrorPattern)
                                 .arg(qtText(visibleText(unread)));
        showErrorBox(parent, qtText(withClosingFullStop(said.toStdString())));
        return std::nullopt;
    }
    return *entry;
}

} // namespace velmora
