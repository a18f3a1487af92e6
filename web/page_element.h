#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <emscripten/val.h>
#include <string>

namespace velmora::page_element {

// The attribute that names a mirror's control's twin: its index in the mirror's list.
inline constexpr char TwinAttribute[] = "data-twin";
// The attribute that marks lines read one by one, whose first line takes the keyboard.
inline constexpr char LinesMark[] = "data-lines";
// Where a section keeps the element that had the keyboard before its window opened.
inline constexpr char FocusBeforeProperty[] = "velmoraFocusBefore";

// UTF-8 both ways (a std::string is UTF-8 to the page's bindings).
inline emscripten::val textValue(const QString& text) {
    return emscripten::val(text.toStdString());
}

inline QString stringOf(const emscripten::val& value) {
    return value.isString() ? QString::fromStdString(value.as<std::string>()) : QString();
}

// A property of an element the mirror keeps (a handle to it, held by value).
template <typename Value>
void setElementProperty(emscripten::val element, const char* name, const Value& value) {
    element.set(name, value);
}

// Text as text, never as markup.
inline void setText(const emscripten::val& element, const QString& text) {
    setElementProperty(element, "textContent", textValue(text));
}

inline void setElementAttribute(const emscripten::val& element, const char* name,
                                const QString& value) {
    element.call<void>("setAttribute", std::string(name), textValue(value));
}

// An element of tag at the end of parent.
inline emscripten::val appendElement(const emscripten::val& parent, const char* tag) {
    emscripten::val element = emscripten::val::global("document")
                                  .call<emscripten::val>("createElement", std::string(tag));
    parent.call<void>("appendChild", element);
    return element;
}

inline emscripten::val activeElement() {
    return emscripten::val::global("document")["activeElement"];
}

// A key as the window's keyboard gives it: press and release, through the control's filters.
inline void sendKey(QObject& control, int key, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&control, &release);
}

// The keyboard at a twin, in its window, as a click or Tab puts it there.
inline void focusTwin(QWidget& control) {
    control.window()->activateWindow();
    control.setFocus(Qt::TabFocusReason);
}

} // namespace velmora::page_element
