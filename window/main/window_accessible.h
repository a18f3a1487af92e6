#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

namespace velmora {

// The factory for QAccessible::installFactory: presents the main window to screen readers as an
// application window (a frame), the results table as a table, the logo as a link that can be
// followed by its action as well as by a click, and every text box with its text in the window's
// language.
QAccessibleInterface* createAccessibleInterface(const QString& className, QObject* object);

} // namespace velmora
