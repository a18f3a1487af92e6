#pragma once

class QObject;

namespace velmora {

// Whether a screen reader listens to the windows through Qt, so that they do what helps it (a
// menu opened by keys starts on its first item, a box Tab enters is selected and said whole). On
// the desktop that is Qt's accessibility being active: its bridge found a screen reader on the
// accessibility bus. The page's mirror sets Qt's accessibility going for itself alone, to hear
// what the windows tell screen readers; no screen reader listens to Qt there (one reads the
// mirror), so the windows behave as for a sighted pupil.
[[nodiscard]] bool screenReaderListens();

// The page's mirror, once it has set Qt's accessibility going to hear it itself; none on the
// desktop. Kept on the application, which lives as long as the windows that ask.
void setAccessibilityHeardBy(QObject* mirror);
[[nodiscard]] QObject* accessibilityHeardBy();

} // namespace velmora
