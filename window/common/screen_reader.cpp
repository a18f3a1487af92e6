#include "window/common/screen_reader.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QVariant>

namespace velmora {

namespace {

constexpr char HeardByProperty[] = "velmoraAccessibilityHeardBy";

} // namespace

bool screenReaderListens() {
    return QAccessible::isActive() && accessibilityHeardBy() == nullptr;
}

void setAccessibilityHeardBy(QObject* mirror) {
    if (QCoreApplication* const application = QCoreApplication::instance()) {
        application->setProperty(HeardByProperty, QVariant::fromValue(mirror));
    }
}

QObject* accessibilityHeardBy() {
    const QCoreApplication* const application = QCoreApplication::instance();
    return application != nullptr ? application->property(HeardByProperty).value<QObject*>()
                                  : nullptr;
}

} // namespace velmora
