// The mirror's text boxes: each change typed, pasted or deleted in the page goes through its twin
// in the window, as keys through the window's key filter, and the page's box shows the twin's text
// and caret.

#include "web/accessible_mirror.h"
#include "web/page_element.h"
#include "window/common/whole_number_box.h"

#include <QLineEdit>
#include <QSpinBox>
#include <string>

namespace velmora {

namespace {

using emscripten::val;
using page_element::appendElement;
using page_element::FocusBeforeProperty;
using page_element::focusTwin;
using page_element::sendKey;
using page_element::setElementProperty;
using page_element::setText;
using page_element::stringOf;
using page_element::textValue;
using page_element::TwinAttribute;

// Typed text, a character (a whole code point) a key.
void typeText(QLineEdit& box, const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, length);
        at += length - 1;
        const QChar first = character[0].toUpper();
        const bool plain = first.unicode() < 0x80 && first.isLetterOrNumber();
        sendKey(box, plain ? first.unicode() : Qt::Key_unknown, character);
    }
}

// The HTML box's caret and selection, in the window's box: what is typed replaces the same part.
void takeSelection(QLineEdit& box, const val& element) {
    if (!element["selectionStart"].isNumber() || !element["selectionEnd"].isNumber()) {
        return;
    }
    const int start = element["selectionStart"].as<int>();
    const int end = element["selectionEnd"].as<int>();
    if (end > start) {
        box.setSelection(start, end - start);
    } else {
        box.setCursorPosition(start);
    }
}

// The window's box, as the HTML box shows it: its text and caret.
void showBox(const QLineEdit& box, const val& element) {
    const val text = textValue(box.text());
    if (!element["value"].strictlyEquals(text)) {
        setElementProperty(element, "value", text);
    }
    if (element.strictlyEquals(val::global("document")["activeElement"])) {
        element.call<void>("setSelectionRange", box.cursorPosition(), box.cursorPosition());
    }
}

} // namespace

val AccessibleMirror::appendBox(const val& parent, QLineEdit* box, const QString& label) {
    if (box == nullptr) {
        return val::undefined();
    }
    val labelElement = appendElement(parent, "label");
    setText(labelElement, label);
    val element = appendTwin(labelElement, "input", box);
    setElementProperty(element, "type", std::string("text"));
    // The boxes take numbers, but for one that takes letters too (a sheet's code).
    const bool letters = box->inputMethodHints().testFlag(Qt::ImhPreferUppercase);
    setElementProperty(element, "inputMode", std::string(letters ? "text" : "numeric"));
    setElementProperty(element, "autocomplete", std::string("off"));
    if (letters) {
        setElementProperty(element, "autocapitalize", std::string("characters"));
        setElementProperty(element, "spellcheck", false);
    }
    if (box->maxLength() < 32767) {
        setElementProperty(element, "maxLength", box->maxLength());
    }
    showBox(*box, element);
    connect(box, &QLineEdit::textChanged, follower(), [box, element] { showBox(*box, element); });
    return element;
}

void AccessibleMirror::hearOnBox(QLineEdit& box, const val& element, const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "focusin") {
        box.window()->activateWindow();
        box.setFocus(Qt::OtherFocusReason);
        takeSelection(box, element);
        return;
    }
    if (type == "beforeinput") {
        // Every change goes through the window's box: the page's own is cancelled.
        event.call<void>("preventDefault");
        takeSelection(box, element);
        const std::string inputType = stringOf(event["inputType"]).toStdString();
        if (inputType == "insertText") {
            typeText(box, stringOf(event["data"]));
        } else if (inputType.starts_with("insertFrom") || inputType == "insertReplacementText") {
            const val transfer = event["dataTransfer"];
            box.insert(transfer.isNull() || transfer.isUndefined()
                           ? stringOf(event["data"])
                           : stringOf(transfer.call<val>("getData", std::string("text/plain"))));
        } else if (inputType.starts_with("delete") && inputType.ends_with("Forward")) {
            sendKey(box, Qt::Key_Delete);
        } else if (inputType.starts_with("delete")) {
            sendKey(box, Qt::Key_Backspace);
        }
    } else if (type == "paste") {
        // Pasted as the window's box pastes: through its length and its check of characters.
        event.call<void>("preventDefault");
        event.call<void>("stopPropagation");
        takeSelection(box, element);
        const val clipboard = event["clipboardData"];
        if (!clipboard.isNull() && !clipboard.isUndefined()) {
            box.insert(stringOf(clipboard.call<val>("getData", std::string("text/plain"))));
        }
    } else if (type == "keydown") {
        // Enter and Esc mean what they mean in the window's box (Enter shows a typed pair, Esc
        // closes a dialog); the page's keys that edit are heard as typing.
        const std::string key = stringOf(event["key"]).toStdString();
        if (key == "Enter" || key == "Escape") {
            event.call<void>("preventDefault");
            sendKey(box, key == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        }
        // Other keys move the caret or type: the box's caret is taken when they type.
        return;
    }
    // What the page changed without asking (an input method's composition) is put back.
    showBox(box, element);
}

val AccessibleMirror::appendNumberBox(const val& parent, QSpinBox* box, const QString& label) {
    if (box == nullptr) {
        return val::undefined();
    }
    val labelElement = appendElement(parent, "label");
    setText(labelElement, label);
    val element = appendTwin(labelElement, "input", box);
    setElementProperty(element, "type", std::string("number"));
    setElementProperty(element, "min", box->minimum());
    setElementProperty(element, "max", box->maximum());
    setElementProperty(element, "value", std::to_string(box->value()));
    connect(box, &QSpinBox::valueChanged, follower(),
            [element](int value) { setElementProperty(element, "value", std::to_string(value)); });
    return element;
}

void AccessibleMirror::hearOnNumberBox(QSpinBox& box, const val& element, const std::string& type) {
    if (type == "focusin") {
        focusTwin(box);
        return;
    }
    if (type != "change") {
        return;
    }
    // Taken as the window's box takes a number typed into it and left: one it refuses, it says
    // why (the version 10000), as in the window.
    if (auto* whole = dynamic_cast<WholeNumberBox*>(&box)) {
        whole->takeTyped(stringOf(element["value"]));
    } else if (element["valueAsNumber"].isNumber()) {
        const double value = element["valueAsNumber"].as<double>();
        if (value >= box.minimum() && value <= box.maximum()) {
            box.setValue(static_cast<int>(value));
        }
    }
    // What the box does not take is put back as it is.
    setElementProperty(element, "value", std::to_string(box.value()));
}

} // namespace velmora
