#include "window/common/screen_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QVariant>

namespace velmora {

namespace {

// Kept on the application, which lives as long as the windows that ask.
constexpr char MirrorsAccessibility[] = "velmoraAccessibilityIsTheMirrors";

} // namespace

bool screenReaderListens() {
    const QCoreApplication* const application = QCoreApplication::instance();
    const bool mirrors =
        application != nullptr && application->property(MirrorsAccessibility).toBool();
    return QAccessible::isActive() && !mirrors;
}

void markAccessibilityAsTheMirrors() {
    if (QCoreApplication* const application = QCoreApplication::instance()) {
        application->setProperty(MirrorsAccessibility, true);
    }
}

} // namespace velmora
