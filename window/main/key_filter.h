#pragma once

#include <QObject>
#include <QString>
#include <Qt>

namespace velmora {

// Whether a key press may reach the control it is aimed at. Only the ASCII digits 0 to 9 and
// backspace type anything; every other character (letters, signs, blanks, Enter, other scripts'
// digits, Ctrl+letter chords) is dropped, while keys that type nothing (arrows, Home, End,
// Delete, Tab, Shift+Insert, ...) keep their effect. On a button, Space and Enter still press it.
// A key that carries printable text is judged by that text, the character it would insert: a
// keyboard layout may give an Arabic-Indic or fullwidth digit the key code of an ASCII digit.
// Keys without printable text are judged by key and modifiers, since the control characters a
// key event carries differ between platforms, and so is a special key whose text is its own
// name ("Backspace").
[[nodiscard]] bool isKeyAllowed(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                                bool targetIsButton);

// Whether a key is one that screen readers review the screen with and the window leaves to them:
// the keypad's Page Up and Page Down (Orca's and NVDA's previous and next line, with Num Lock off).
// The window pages with the main Page Up and Page Down.
[[nodiscard]] bool isLeftToScreenReaders(int key, Qt::KeyboardModifiers modifiers);

// Applies isKeyAllowed to key presses, leaves the screen readers' keys alone (they work no
// shortcut and reach no control), and keeps only ASCII digits of what an input method or a
// compose key commits, on every object it is installed on.
class KeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velmora
