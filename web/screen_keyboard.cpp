#include "web/screen_keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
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
    return !element.isNull() && !element.isUndefined() && element["tagName"].isString() &&
           element["tagName"].as<std::string>() == "INPUT" &&
           element.call<bool>("hasOwnProperty", std::string("data-context"));
}

bool isCanvas(const emscripten::val& element) {
    return element["tagName"].isString() && element["tagName"].as<std::string>() == "CANVAS";
}

// Whether the control that has the window's keyboard takes typed text (a box), so that the
// on-screen keyboard belongs to it.
bool focusTakesText() {
    QObject* const focused = QGuiApplication::focusObject();
    if (focused == nullptr) {
        return false;
    }
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focused, &query);
    return query.value(Qt::ImEnabled).toBool();
}

void sendKey(Qt::Key key, const QString& text = {}) {
    QObject* const target = QGuiApplication::focusObject();
    if (target == nullptr) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void keepText(emscripten::val element) {
    if (element["value"].as<std::string>() != KeptText) {
        element.set("value", KeptText);
    }
}

// Heard before Qt's own listener on the element, as the event comes down to it. A keyboard that
// commits a whole word at once ("20", or a suggestion tapped) inserts it in one event, of which
// Qt takes the last character only: the ones before it are typed here first, in order.
void heardInputComing(emscripten::val event) {
    if (!isQtsKeyboardInput(event["target"]) || !event["inputType"].isString() ||
        event["inputType"].as<std::string>() != "insertText" || !event["data"].isString()) {
        return;
    }
    const QString word = QString::fromStdString(event["data"].as<std::string>());
    for (qsizetype index = 0; index + 1 < word.size(); ++index) {
        sendKey(Qt::Key_unknown, word.mid(index, 1));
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

// A finger's tap ends, on some browsers, in the mouse's press that a tap stands for, after Qt has
// given its element the keyboard for the box tapped: the press would give the canvas the keyboard
// and send the on-screen keyboard away. While a box has the window's keyboard it stays there.
// Heard on the canvases alone.
void heardMouseDown(emscripten::val event) {
    const emscripten::val document = emscripten::val::global("document");
    if (isQtsKeyboardInput(document["activeElement"]) && focusTakesText()) {
        event.call<void>("preventDefault");
    }
}

// Where a browser moves the keyboard from Qt's element to the canvas all the same, it goes back
// while a box has the window's keyboard; when Qt sends it away to nowhere (a button tapped), the
// canvas takes it, so that a keyboard case's keys still reach the window.
void heardFocusMoving(emscripten::val event) {
    const emscripten::val from = event["target"];
    const emscripten::val to = event["relatedTarget"];
    if (!isQtsKeyboardInput(from)) {
        return;
    }
    const emscripten::val document = emscripten::val::global("document");
    if (!to.isNull() && isCanvas(to) && focusTakesText()) {
        // After the move is done: focusing during it is ignored.
        emscripten::val::global("window").call<void>(
            "setTimeout", emscripten::val::module_property("velmoraKeyboardInputRefocus"), 0, from);
    } else if (to.isNull() && document.call<bool>("hasFocus") && !focusTakesText()) {
        emscripten::val::global("window").call<void>(
            "setTimeout", emscripten::val::module_property("velmoraCanvasRefocus"), 0, from);
    }
}

void refocusKeyboardInput(emscripten::val element) {
    if (focusTakesText()) {
        element.call<void>("focus");
    }
}

void refocusCanvas(emscripten::val element) {
    const emscripten::val document = emscripten::val::global("document");
    const emscripten::val active = document["activeElement"];
    const bool keyboardIsNowhere = active.isNull() || active.strictlyEquals(document["body"]) ||
                                   active.strictlyEquals(element);
    if (!keyboardIsNowhere || focusTakesText()) {
        return;
    }
    const emscripten::val canvases =
        document.call<emscripten::val>("getElementsByTagName", std::string("canvas"));
    if (canvases["length"].as<int>() > 0) {
        canvases[0].call<void>("focus");
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(velmora_screen_keyboard) {
    emscripten::function("velmoraHeardKeyboardInputComing", &heardInputComing);
    emscripten::function("velmoraHeardKeyboardInput", &heardInput);
    emscripten::function("velmoraHeardKeyboardFocus", &heardFocus);
    emscripten::function("velmoraHeardMouseDown", &heardMouseDown);
    emscripten::function("velmoraHeardFocusMoving", &heardFocusMoving);
    emscripten::function("velmoraKeyboardInputRefocus", &refocusKeyboardInput);
    emscripten::function("velmoraCanvasRefocus", &refocusCanvas);
}

namespace velmora::screen_keyboard {

void keepKeyboardInBoxes() {
    emscripten::val document = emscripten::val::global("document");
    const auto listen = [&document](const char* type, const char* handler, bool capture) {
        document.call<void>("addEventListener", std::string(type),
                            emscripten::val::module_property(handler), emscripten::val(capture));
    };
    listen("input", "velmoraHeardKeyboardInputComing", true);
    listen("input", "velmoraHeardKeyboardInput", false);
    listen("focusin", "velmoraHeardKeyboardFocus", false);
    listen("focusout", "velmoraHeardFocusMoving", false);
    // On the canvases alone: a browser calls everything under an element that hears the mouse's
    // presses "clickable" to a screen reader, which says so of the mirror's lines.
    const emscripten::val canvases = emscripten::val::global("Array").call<emscripten::val>(
        "from", document.call<emscripten::val>("getElementsByTagName", std::string("canvas")));
    for (int at = 0; at < canvases["length"].as<int>(); ++at) {
        canvases[at].call<void>("addEventListener", std::string("mousedown"),
                                emscripten::val::module_property("velmoraHeardMouseDown"));
    }
}

} // namespace velmora::screen_keyboard
