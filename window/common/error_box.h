#pragma once

#include <QString>

class QWidget;

namespace velmora {

// A modal critical message box captioned with the program's title, showing text as it is. The
// text is shown as plain text: it can hold whatever was pasted into a box.
void showErrorBox(QWidget* parent, const QString& text);

} // namespace velmora
