// The mirror's keys: the table's menu as a menu (Shift+F10 or the Menu key opens it, the arrows,
// Home and End walk it, Esc goes back), the window's own keys heard in the page, and the keys
// of a described window and its drawing.

#include "translations/translated_text.h"
#include "web/accessible_mirror.h"
#include "web/page_element.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/main/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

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

// The Qt key of a page's key a drawing takes: the arrows, Home and End, Enter and Space, a
// letter, + = and -; none with Ctrl, Alt or Meta, which are the window's or the browser's.
std::optional<std::pair<int, QString>> drawingKeyOf(const val& event) {
    if (event["ctrlKey"].isTrue() || event["altKey"].isTrue() || event["metaKey"].isTrue()) {
        return std::nullopt;
    }
    const QString key = stringOf(event["key"]);
    static constexpr std::array<std::pair<const char*, int>, 8> Named{{
        {"ArrowUp", Qt::Key_Up},
        {"ArrowDown", Qt::Key_Down},
        {"ArrowLeft", Qt::Key_Left},
        {"ArrowRight", Qt::Key_Right},
        {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},
        {"Enter", Qt::Key_Return},
        {"PageUp", Qt::Key_PageUp},
    }};
    for (const auto& [name, qtKey] : Named) {
        if (key == QLatin1String(name)) {
            return std::pair{qtKey, QString()};
        }
    }
    if (key.size() != 1) {
        return std::nullopt;
    }
    const QChar character = key.front();
    if (character == u' ') {
        return std::pair{int{Qt::Key_Space}, key};
    }
    const QChar upper = character.toUpper();
    const bool plain = upper.unicode() < 0x80 &&
                       (upper.isLetter() || upper == u'+' || upper == u'-' || upper == u'=');
    return plain ? std::optional(std::pair{int{upper.unicode()}, key}) : std::nullopt;
}

} // namespace

void AccessibleMirror::appendTableActions(MainWindow& window) {
    auto* menu = window.findChild<QMenu*>(QLatin1String(object_name::TableMenu));
    if (menu == nullptr) {
        return;
    }
    tableMenu_ = menu;
    val actions = appendElement(mainPart_, "div");
    tableActions_ = actions;
    // A menu, as the window's: the arrows move in it (a screen reader leaves them to it), and
    // it is one stop of the Tab order.
    actions.call<void>("setAttribute", std::string("role"), std::string("menu"));
    // Nothing in the window shows the keyboard on them: the page shows them while it is.
    actions.call<void>("setAttribute", std::string("class"), std::string("actions"));
    actions.call<void>("setAttribute", std::string("aria-label"), textValue(translated(TableName)));
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        // Its text without "..." and mnemonics, as a button says it.
        val element = appendButton(actions, action, action->iconText());
        element.call<void>("setAttribute", std::string("role"), std::string("menuitem"));
        setElementProperty(element, "disabled", !action->isEnabled());
        connect(action, &QAction::changed, this, [this, action, element] {
            setElementProperty(element, "disabled", !action->isEnabled());
            setTableMenuTabStop(val::global("document")["activeElement"]);
        });
    }
    setTableMenuTabStop(val::undefined());
}

val AccessibleMirror::tableMenuItems() const {
    return val::global("Array").call<val>(
        "from", tableActions_.call<val>("querySelectorAll", std::string("button:enabled")));
}

void AccessibleMirror::setTableMenuTabStop(const val& wanted) {
    const val items = tableMenuItems();
    const int count = items["length"].as<int>();
    // The item asked for, or the one that was the stop, or the first.
    int stop = items.call<int>("indexOf", wanted);
    for (int at = 0; stop < 0 && at < count; ++at) {
        if (items[at]["tabIndex"].as<int>() == 0) {
            stop = at;
        }
    }
    stop = std::max(stop, 0);
    const val all = tableActions_.call<val>("querySelectorAll", std::string("button"));
    for (int at = 0; at < all["length"].as<int>(); ++at) {
        setElementProperty(all[at], "tabIndex", -1);
    }
    if (stop < count) {
        setElementProperty(items[stop], "tabIndex", 0);
    }
}

bool AccessibleMirror::moveInTableMenu(const QString& key) {
    const val items = tableMenuItems();
    const int count = items["length"].as<int>();
    const int at = items.call<int>("indexOf", val::global("document")["activeElement"]);
    if (count == 0 || at < 0) {
        return false;
    }
    int next = at;
    if (key == QLatin1String("ArrowDown") || key == QLatin1String("ArrowRight")) {
        next = (at + 1) % count;
    } else if (key == QLatin1String("ArrowUp") || key == QLatin1String("ArrowLeft")) {
        next = (at + count - 1) % count;
    } else if (key == QLatin1String("Home")) {
        next = 0;
    } else if (key == QLatin1String("End")) {
        next = count - 1;
    } else {
        return false;
    }
    setTableMenuTabStop(items[next]);
    items[next].call<void>("focus");
    return true;
}

bool AccessibleMirror::hearPageKey(const val& event) {
    const std::string type = event["type"].as<std::string>();
    const QString key = stringOf(event["key"]);
    // The menu key and Shift+F10 (and a right-click on the mirror, which no one sees) open the
    // table's menu in the page: its buttons, the keyboard on the first.
    const bool asksForMenu =
        type == "contextmenu" ||
        (type == "keydown" && (key == QLatin1String("ContextMenu") ||
                               (key == QLatin1String("F10") && event["shiftKey"].isTrue())));
    if (asksForMenu && !tableActions_.isUndefined()) {
        event.call<void>("preventDefault");
        setElementProperty(tableActions_, FocusBeforeProperty,
                           val::global("document")["activeElement"]);
        const val items = tableMenuItems();
        if (items["length"].as<int>() > 0) {
            setTableMenuTabStop(items[0]);
            items[0].call<void>("focus");
        }
        return true;
    }
    const bool inMenu = type == "keydown" && !tableActions_.isUndefined() &&
                        tableActions_.call<bool>("contains", event["target"]);
    if (inMenu && moveInTableMenu(key)) {
        event.call<void>("preventDefault");
        return true;
    }
    // Esc in the menu takes the keyboard back to where it was when the menu opened.
    if (inMenu && key == QLatin1String("Escape")) {
        const val before = tableActions_[FocusBeforeProperty];
        if (!before.isUndefined() && !before.isNull()) {
            event.call<void>("preventDefault");
            before.call<void>("focus");
            return true;
        }
    }
    // The window's keys (Ctrl+F for Find side, Ctrl+Shift+C, Ctrl+0, Page Down, F11, ...) work
    // in the mirror as in the window, before the browser's own (its find bar); those a browser
    // keeps (Ctrl+T) it keeps. Keys the mirror's controls use (typing, Tab, Enter, Esc, the
    // arrows) are theirs.
    const std::optional<QKeySequence> pressed = windowKeyOf(event);
    if (!pressed || window_.isNull()) {
        return false;
    }
    // In a described window, its own keys (the Table view's Page Down, the Tree's Ctrl+C).
    QWidget* const described = describedWindowAt(event["target"]);
    QList<QAction*> actions =
        described != nullptr ? described->findChildren<QAction*>() : window_->actions();
    if (described == nullptr && !tableMenu_.isNull()) {
        actions += tableMenu_->actions();
    }
    for (QAction* action : std::as_const(actions)) {
        if (action->isEnabled() && action->shortcuts().contains(*pressed)) {
            event.call<void>("preventDefault");
            action->trigger();
            return true;
        }
    }
    return false;
}

std::optional<QKeySequence> AccessibleMirror::windowKeyOf(const val& event) {
    if (event["type"].as<std::string>() != "keydown" || event["altKey"].isTrue()) {
        return std::nullopt;
    }
    const QString key = stringOf(event["key"]);
    const bool ctrl = event["ctrlKey"].isTrue() || event["metaKey"].isTrue();
    Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    int qtKey = 0;
    if (key.size() == 1 && ctrl) {
        const QChar character = key.front().toUpper();
        if (character.isLetter() && event["shiftKey"].isTrue()) {
            modifiers |= Qt::ShiftModifier;
        }
        // A letter, a digit or a sign (Ctrl+=, Ctrl++, Ctrl+-): Qt's key is its character.
        qtKey = character.unicode();
    } else if (key == QLatin1String("PageUp") || key == QLatin1String("PageDown")) {
        qtKey = key == QLatin1String("PageUp") ? Qt::Key_PageUp : Qt::Key_PageDown;
    } else if (key.size() >= 2 && key.size() <= 3 && key.front() == u'F') {
        bool isNumber = false;
        const int number = key.mid(1).toInt(&isNumber);
        // Not F6, which puts the window's keyboard in its table: the page's is the mirror's.
        if (isNumber && number >= 1 && number <= 12 && number != 6) {
            qtKey = Qt::Key_F1 + number - 1;
            // Shift+F11 is the Table view, F11 Presentation.
            if (event["shiftKey"].isTrue()) {
                modifiers |= Qt::ShiftModifier;
            }
        }
    }
    if (qtKey == 0) {
        return std::nullopt;
    }
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey)));
}

QWidget* AccessibleMirror::describedWindowAt(const val& element) const {
    for (const auto& described : described_) {
        if (!described->window.isNull() && described->window->isVisible() &&
            described->section.call<bool>("contains", element)) {
            return described->window;
        }
    }
    return nullptr;
}

bool AccessibleMirror::closeDescribedOnEscape(const val& event) {
    if (event["type"].as<std::string>() != "keydown" ||
        stringOf(event["key"]) != QLatin1String("Escape")) {
        return false;
    }
    QWidget* const window = describedWindowAt(event["target"]);
    if (window != nullptr) {
        event.call<void>("preventDefault");
        window->close();
    }
    return window != nullptr;
}

void AccessibleMirror::hearOnView(QWidget& view, const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "focusin") {
        focusTwin(view);
        // Described as it is now, as the keyboard comes.
        const val described =
            val::global("document")
                .call<val>("getElementById", event["target"].call<val>(
                                                 "getAttribute", std::string("aria-describedby")));
        if (const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&view);
            node != nullptr && !described.isNull()) {
            setText(described, node->text(QAccessible::Description));
        }
        return;
    }
    if (type != "keydown") {
        return;
    }
    if (const auto key = drawingKeyOf(event)) {
        event.call<void>("preventDefault");
        sendKey(view, key->first, key->second);
    }
}

} // namespace velmora
