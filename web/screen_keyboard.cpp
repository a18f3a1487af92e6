#include "web/screen_keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace {

// A browser reports a deletion only where there was text to delete, and Qt empties its element
// after every character it takes: one blank is kept there for a keyboard to delete. Qt takes only
// the last character of what arrives, so the blank is never typed.
const std::string KeptText = " ";

// Qt 6.4's element for on-screen keyboards holds its input context in this property.
bool isQtsKeyboardInput(const emscripten::val& element) {
    return element["tagName"].isString() && element["tagName"].as<std::string>() == "INPUT" &&
           element.call<bool>("hasOwnProperty", std::string("data-context"));
}

void sendKey(Qt::Key key) {
    QObject* const target = QGuiApplication::focusObject();
    if (target == nullptr) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

void keepText(emscripten::val element) {
    if (element["value"].as<std::string>() != KeptText) {
        element.set("value", KeptText);
    }
}

// Heard after Qt's own listener on the element, as the event bubbles to the document.
void heardInput(emscripten::val event) {
    const emscripten::val element = event["target"];
    if (!isQtsKeyboardInput(element)) {
        return;
    }
    const emscripten::val inputType = event["inputType"];
    const std::string type = inputType.isString() ? inputType.as<std::string>() : std::string();
    if (type == "deleteContentBackward") {
        sendKey(Qt::Key_Backspace);
    } else if (type == "deleteContentForward") {
        sendKey(Qt::Key_Delete);
    }
    keepText(element);
}

void heardFocus(emscripten::val event) {
    if (isQtsKeyboardInput(event["target"])) {
        keepText(event["target"]);
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(velmora_screen_keyboard) {
    emscripten::function("velmoraHeardKeyboardInput", &heardInput);
    emscripten::function("velmoraHeardKeyboardFocus", &heardFocus);
}

namespace velmora::screen_keyboard {

void forwardDeletions() {
    emscripten::val document = emscripten::val::global("document");
    document.call<void>("addEventListener", std::string("input"),
                        emscripten::val::module_property("velmoraHeardKeyboardInput"));
    document.call<void>("addEventListener", std::string("focusin"),
                        emscripten::val::module_property("velmoraHeardKeyboardFocus"));
}

} // namespace velmora::screen_keyboard
