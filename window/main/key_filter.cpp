#include "window/main/key_filter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

// Qt numbers the keys that type a character below this; special keys lie above.
constexpr int FirstSpecialKey = Qt::Key_Escape;

bool isDigitKey(int key) {
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}

QString asciiDigitsOf(const QString& text) {
    QString digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    return digits;
}

// Text that would insert something: anything but the control characters that some platforms
// put on Backspace, Delete, Enter, Tab and Ctrl chords.
bool insertsText(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() != 0x7f; });
}

// Some platforms give a special key its own name as text (a browser on Android: "Backspace",
// "Home"): that text names the key and types nothing.
bool isOwnName(int key, const QString& text) {
    return key >= FirstSpecialKey && key != Qt::Key_unknown && !text.isEmpty() &&
           QKeySequence::fromString(text, QKeySequence::PortableText) == QKeySequence(key);
}

} // namespace

bool isKeyAllowed(int key, Qt::KeyboardModifiers modifiers, const QString& givenText,
                  bool targetIsButton) {
    const QString text = isOwnName(key, givenText) ? QString() : givenText;
    const bool chord =
        modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (targetIsButton && !chord &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        return true;
    }
    if (insertsText(text)) {
        return !chord && text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
    }
    if (key < FirstSpecialKey) {
        // A character key: only a plain digit (number row or keypad) types.
        return isDigitKey(key) && !chord;
    }
    switch (key) {
    case Qt::Key_Backspace:
        // Ctrl+Backspace types a delete character, not a backspace.
        return !modifiers.testFlag(Qt::ControlModifier);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}

bool isLeftToScreenReaders(int key, Qt::KeyboardModifiers modifiers) {
    return modifiers.testFlag(Qt::KeypadModifier) &&
           (key == Qt::Key_PageUp || key == Qt::Key_PageDown);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (isLeftToScreenReaders(keyEvent->key(), keyEvent->modifiers())) {
            // Taken here: Qt would try a shortcut of the main key for a keypad key.
            keyEvent->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<const QKeyEvent*>(event);
        const bool toButton = qobject_cast<QAbstractButton*>(watched) != nullptr;
        return !isKeyAllowed(keyEvent->key(), keyEvent->modifiers(), keyEvent->text(), toButton);
    }
    if (event->type() == QEvent::InputMethod) {
        const auto* inputEvent = static_cast<const QInputMethodEvent*>(event);
        const QString digits = asciiDigitsOf(inputEvent->commitString());
        if (digits == inputEvent->commitString()) {
            return false;
        }
        QInputMethodEvent filtered(inputEvent->preeditString(), inputEvent->attributes());
        filtered.setCommitString(digits, inputEvent->replacementStart(),
                                 inputEvent->replacementLength());
        QCoreApplication::sendEvent(watched, &filtered);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
