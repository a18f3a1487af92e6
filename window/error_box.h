#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The error text as the error box shows it: a full stop is added unless the text already ends
// in '.' or a character that sorts before it.
[[nodiscard]] QString withClosingFullStop(const QString& text);

// A modal critical message box captioned with the program's title. The text is shown as plain
// text: it can hold whatever was pasted into a box.
void showErrorBox(QWidget* parent, const QString& text);

} // namespace velmora
