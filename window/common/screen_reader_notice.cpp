#include "window/common/screen_reader_notice.h"

#include "window/common/object_names.h"

namespace velmora {

ScreenReaderNotice::ScreenReaderNotice(QWidget* window) : QWidget(window) {
    setObjectName(QLatin1String(object_name::ScreenReaderNotice));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // In the window's top-left corner, where no control lies, at every zoom.
    setGeometry(0, 0, 1, 1);
    hide();
}

void ScreenReaderNotice::say(const QString& line) {
    // A notification is spoken as it shows: hidden first, so that every line shows it again.
    hide();
    setAccessibleName(line);
    show();
}

} // namespace velmora
