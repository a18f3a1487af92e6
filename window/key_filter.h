#pragma once

#include <QObject>
#include <Qt>

namespace velmora {

// Whether a key press may reach the control it is aimed at. Only digits and backspace type
// anything; every other character (letters, signs, blanks, Enter, Ctrl+letter chords) is
// dropped, while keys that type nothing (arrows, Home, End, Delete, Tab, Shift+Insert, ...) keep
// their effect. On a button, Space and Enter still press it. Decided by key and modifiers, since
// the text a key event carries depends on the platform.
[[nodiscard]] bool FormKeyPress(int key, Qt::KeyboardModifiers modifiers, bool targetIsButton);

// Applies FormKeyPress to key presses, and keeps only ASCII digits of what an input method or a
// compose key commits, on every object it is installed on.
class KeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
