#include "web/accessible_mirror.h"

#include "web/page_element.h"

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "system/program_identity.h"
#include "table/results_table.h"
#include "translations/translated_text.h"
#include "window/check/check_window.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/dialogs/about_dialog.h"
#include "window/dialogs/find_side_dialog.h"
#include "window/help/help_window.h"
#include "window/main/main_window.h"
#include "window/triangle/triangle_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <emscripten/bind.h>
#include <optional>
#include <string>

namespace velmora {

namespace {

using emscripten::val;

// The events the mirror's controls hand on: each heard once, on the mirror's root; and a click,
// heard on each control, as a screen reader would call all the mirror's text "clickable" if its
// root took clicks.
constexpr std::array<const char*, 7> HeardEvents{"focusin", "beforeinput", "paste",      "input",
                                                 "keydown", "change",      "contextmenu"};
constexpr char TwinAttribute[] = "data-twin";
// Where a section keeps the element that had the keyboard before its window opened.
constexpr char FocusBeforeProperty[] = "velmoraFocusBefore";

using page_element::focusTwin;
using page_element::sendKey;
using page_element::setElementProperty;
using page_element::setText;
using page_element::stringOf;
using page_element::textValue;

// The element of a text set by setLines that takes the keyboard: its first line's words.
val firstLineOf(const val& element) {
    const val first = element["firstElementChild"];
    return first.isNull() ? val::undefined() : first["firstElementChild"];
}

// Text a line an element (a paragraph each, blank lines left out), so that a screen reader reads
// it line by line, and the first line, where the keyboard goes, alone.
void setLines(const val& element, const QString& text) {
    // The keyboard, when it was on a line, stays in the lines: on the first of the new.
    const bool keyboardWasHere =
        element.call<bool>("contains", val::global("document")["activeElement"]);
    setElementProperty(element, "textContent", std::string());
    const val document = val::global("document");
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        val paragraph = document.call<val>("createElement", std::string("p"));
        // The words in a span of their own: a paragraph that takes the keyboard is read twice
        // (its name made of its words, then its words).
        val words = document.call<val>("createElement", std::string("span"));
        setText(words, line);
        paragraph.call<void>("appendChild", words);
        element.call<void>("appendChild", paragraph);
    }
    const val first = firstLineOf(element);
    if (!first.isUndefined() && !first.isNull()) {
        setElementProperty(first, "tabIndex", -1);
        if (keyboardWasHere) {
            first.call<void>("focus");
        }
    }
}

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

void heardInMirror(val event) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* mirror = window->findChild<AccessibleMirror*>()) {
            mirror->hear(event);
            return;
        }
    }
}

} // namespace

} // namespace velmora

EMSCRIPTEN_BINDINGS(velmora_accessible_mirror) {
    emscripten::function("velmoraHeardInMirror", &velmora::heardInMirror);
}

namespace velmora {

AccessibleMirror::AccessibleMirror(MainWindow& window, QObject* parent)
    : QObject(parent), root_(appendElement(val::global("document")["body"], "div")),
      mainPart_(appendElement(root_, "div")), tableActions_(val::undefined()), window_(&window),
      messageLine_(val::undefined()), alert_(val::undefined()), focusBeforeAlert_(val::undefined()),
      triangleSection_(val::undefined()), triangleWorking_(val::undefined()),
      findSideSection_(val::undefined()), findSideBox_(val::undefined()),
      findSideMatches_(val::undefined()), findSideSummary_(val::undefined()),
      aboutSection_(val::undefined()), helpSection_(val::undefined()),
      checkSection_(val::undefined()), checkCells_(val::undefined()), checkSaid_(val::undefined()) {
    // First in the page, so that it is read (and reached by Tab) before anything else.
    val body = val::global("document")["body"];
    body.call<void>("insertBefore", root_, body["firstChild"]);
    setElementProperty(root_, "id", std::string("mirror"));
    for (const char* type : HeardEvents) {
        root_.call<void>("addEventListener", std::string(type),
                         val::module_property("velmoraHeardInMirror"));
    }

    // The window's Tab order: X, GO, reset, Y.
    const auto box = [&window](const char* name) {
        return window.findChild<QLineEdit*>(QLatin1String(name));
    };
    const auto button = [&window](const char* name) {
        return window.findChild<QAbstractButton*>(QLatin1String(name));
    };
    val pairRow = appendElement(mainPart_, "div");
    appendBox(pairRow, box(object_name::XBox), qtText(XBoxCaption));
    appendButton(pairRow, button(object_name::GoButton), translated(GoCaption));
    appendButton(pairRow, button(object_name::ResetButton), translated(ResetCaption));
    appendBox(pairRow, box(object_name::YBox), qtText(YBoxCaption));

    messageLine_ = appendElement(mainPart_, "div");
    messageLine_.call<void>("setAttribute", std::string("role"), std::string("status"));
    if (const auto* message = window.findChild<QLabel*>(QLatin1String(object_name::MessageLine))) {
        setText(messageLine_, message->text());
    }
    connect(&window, &MainWindow::messageShown, this,
            [this](const QString& text) { setText(messageLine_, text); });

    appendTable(window);
    appendTableActions(window);
    qApp->installEventFilter(this);
    startHearingWindows();
}

AccessibleMirror::~AccessibleMirror() {
    QAccessible::installUpdateHandler(nullptr);
    root_.call<void>("remove");
}

val AccessibleMirror::appendElement(const val& parent, const char* tag) {
    return page_element::appendElement(parent, tag);
}

val AccessibleMirror::appendTripleTable(const val& parent, const QString& caption) {
    val table = appendElement(parent, "table");
    setText(appendElement(table, "caption"), caption);
    val headings = appendElement(appendElement(table, "thead"), "tr");
    for (const std::string_view heading : ColumnHeadings) {
        val cell = appendElement(headings, "th");
        cell.call<void>("setAttribute", std::string("scope"), std::string("col"));
        setText(cell, translatedCore(HeadingsContext, heading));
    }
    return appendElement(table, "tbody");
}

val AccessibleMirror::appendSpokenLines(const val& parent) {
    val region = appendElement(parent, "div");
    region.call<void>("setAttribute", std::string("role"), std::string("status"));
    setElementProperty(region["style"], "whiteSpace", std::string("pre-line"));
    return region;
}

val AccessibleMirror::appendTwin(const val& parent, const char* tag, QObject* control) {
    val element = appendElement(parent, tag);
    // A place left by an element that is gone (a described window made again) is taken again,
    // so that the list does not grow with every change. The alert's twins are the last: none
    // is made again while it shows.
    std::size_t index = 0;
    while (index < twins_.size() && twins_[index].element["isConnected"].as<bool>()) {
        ++index;
    }
    element.call<void>("setAttribute", std::string(TwinAttribute), std::to_string(index));
    element.call<void>("addEventListener", std::string("click"),
                       val::module_property("velmoraHeardInMirror"));
    if (index < twins_.size()) {
        twins_[index] = Twin{control, element};
    } else {
        twins_.push_back(Twin{control, element});
    }
    return element;
}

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

val AccessibleMirror::appendButton(const val& parent, QObject* control, const QString& caption) {
    val element = appendTwin(parent, "button", control);
    setElementProperty(element, "type", std::string("button"));
    setText(element, withoutMnemonics(caption));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        setElementProperty(element, "disabled", !button->isEnabled());
    }
    return element;
}

void AccessibleMirror::appendCheckBox(const val& parent, QAbstractButton* checkBox) {
    if (checkBox == nullptr) {
        return;
    }
    val label = appendElement(parent, "label");
    val element = appendTwin(label, "input", checkBox);
    setElementProperty(element, "type",
                       std::string(checkBox->autoExclusive() ? "radio" : "checkbox"));
    setElementProperty(element, "checked", checkBox->isChecked());
    label.call<void>("append", textValue(withoutMnemonics(checkBox->text())));
    connect(checkBox, &QAbstractButton::toggled, follower(),
            [element](bool checked) { setElementProperty(element, "checked", checked); });
}

void AccessibleMirror::appendChoice(const val& parent, QComboBox* choice, const QString& label) {
    if (choice == nullptr) {
        return;
    }
    val labelElement = appendElement(parent, "label");
    setText(labelElement, label);
    val element = appendTwin(labelElement, "select", choice);
    for (int item = 0; item < choice->count(); ++item) {
        setText(appendElement(element, "option"), choice->itemText(item));
    }
    setElementProperty(element, "selectedIndex", choice->currentIndex());
    connect(choice, &QComboBox::currentIndexChanged, follower(),
            [element](int index) { setElementProperty(element, "selectedIndex", index); });
}

void AccessibleMirror::appendTable(MainWindow& window) {
    auto* table = window.findChild<ResultsTable*>(QLatin1String(object_name::Table));
    if (table == nullptr) {
        return;
    }
    val body = appendTripleTable(mainPart_, translated(TableName));
    for (int row = 0; row < RowCount; ++row) {
        val line = appendElement(body, "tr");
        std::vector<val>& cells = cells_.emplace_back();
        for (const std::string& text : table->rowTexts(row)) {
            cells.push_back(appendElement(line, "td"));
            setText(cells.back(), qtText(text));
        }
    }
    connect(table, &ResultsTable::rowShown, this, [this](int row, const RowTexts& texts) {
        const auto& cells = cells_.at(static_cast<std::size_t>(row));
        for (std::size_t column = 0; column < cells.size(); ++column) {
            setText(cells[column], qtText(texts.at(column)));
        }
    });
}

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

void AccessibleMirror::hear(const val& event) {
    if (hearPageKey(event) || closeDescribedOnEscape(event)) {
        return;
    }
    const val target = event["target"];
    // Where the keyboard comes to in the menu (a screen reader's own move) is its Tab stop.
    if (event["type"].as<std::string>() == "focusin" && !tableActions_.isUndefined() &&
        tableActions_.call<bool>("contains", target)) {
        setTableMenuTabStop(target);
    }
    const val twinText = target.call<val>("getAttribute", std::string(TwinAttribute));
    std::size_t index = 0;
    const std::string indexText = twinText.isString() ? twinText.as<std::string>() : std::string();
    const auto [end, error] =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (indexText.empty() || error != std::errc() || index >= twins_.size()) {
        return;
    }
    const Twin twin = twins_[index];
    if (twin.control.isNull()) {
        return;
    }
    const std::string type = event["type"].as<std::string>();
    if (auto* box = qobject_cast<QLineEdit*>(twin.control)) {
        hearOnBox(*box, twin.element, event);
    } else if (auto* button = qobject_cast<QAbstractButton*>(twin.control)) {
        if (type == "focusin") {
            focusTwin(*button);
        } else if (type == "click" && button->isEnabled()) {
            button->click();
            // A check box shows the window's, not the page's own toggle.
            setElementProperty(twin.element, "checked", button->isChecked());
        }
    } else if (auto* table = qobject_cast<QTableWidget*>(twin.control)) {
        hearOnCell(*table, event);
    } else if (auto* spinBox = qobject_cast<QSpinBox*>(twin.control)) {
        if (type == "focusin") {
            focusTwin(*spinBox);
        } else if (type == "change" && twin.element["valueAsNumber"].isNumber()) {
            const double value = twin.element["valueAsNumber"].as<double>();
            if (value >= spinBox->minimum() && value <= spinBox->maximum()) {
                spinBox->setValue(static_cast<int>(value));
            }
            // What the box does not take is put back as it is.
            setElementProperty(twin.element, "value", std::to_string(spinBox->value()));
        }
    } else if (auto* choice = qobject_cast<QComboBox*>(twin.control)) {
        if (type == "focusin") {
            focusTwin(*choice);
        } else if (type == "change") {
            choice->setCurrentIndex(twin.element["selectedIndex"].as<int>());
        }
    } else if (auto* action = qobject_cast<QAction*>(twin.control)) {
        if (type == "click") {
            action->trigger();
        }
    } else if (auto* view = qobject_cast<QWidget*>(twin.control); view && !view->isWindow()) {
        hearOnView(*view, event);
    } else if (auto* window = qobject_cast<QWidget*>(twin.control)) {
        if (type == "click") {
            window->close();
        }
    }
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

bool AccessibleMirror::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange) {
        for (const Twin& twin : twins_) {
            if (twin.control == watched) {
                setElementProperty(twin.element, "disabled",
                                   !static_cast<QWidget*>(watched)->isEnabled());
            }
        }
    } else if (type == QEvent::Show || type == QEvent::Hide) {
        auto* const widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow()) {
            const bool shown = type == QEvent::Show;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                if (shown) {
                    showAlert(*box);
                } else if (box == alertBox_) {
                    removeAlert();
                }
            } else if (auto* triangle = qobject_cast<TriangleWindow*>(widget)) {
                shown ? showTriangle(*triangle) : hideSection(triangleSection_);
            } else if (auto* findSide = qobject_cast<FindSideDialog*>(widget)) {
                shown ? showFindSide(*findSide) : hideSection(findSideSection_);
            } else if (auto* about = qobject_cast<AboutDialog*>(widget)) {
                shown ? showAbout(*about) : hideSection(aboutSection_);
            } else if (auto* help = qobject_cast<HelpWindow*>(widget)) {
                shown ? showHelp(*help) : hideSection(helpSection_);
            } else if (auto* check = qobject_cast<CheckWindow*>(widget)) {
                shown ? showCheck(*check) : hideSection(checkSection_);
            } else if (widget != window_ && widget != parent() &&
                       (widget->windowType() == Qt::Window ||
                        widget->windowType() == Qt::Dialog)) {
                if (shown) {
                    showDescribed(*widget);
                } else {
                    for (const auto& described : described_) {
                        if (described->window == widget) {
                            hideSection(described->section);
                        }
                    }
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

bool AccessibleMirror::keyboardIsInMirror() const {
    return root_.call<bool>("contains", val::global("document")["activeElement"]);
}

void AccessibleMirror::showAlert(QMessageBox& box) {
    removeAlert();
    alertBox_ = &box;
    twinsBeforeAlert_ = twins_.size();
    const bool keyboardWasHere = keyboardIsInMirror();
    focusBeforeAlert_ =
        keyboardWasHere ? val::global("document")["activeElement"] : val::undefined();
    // The window behind a modal box takes nothing, and neither does its mirror (nor can
    // anything open behind it, so the alert's buttons stay the last twins).
    setElementProperty(mainPart_, "inert", true);
    alert_ = appendElement(root_, "div");
    alert_.call<void>("setAttribute", std::string("role"), std::string("alert"));
    setText(appendElement(alert_, "p"), box.text());
    val okButton = val::undefined();
    for (QAbstractButton* button : box.buttons()) {
        val element = appendButton(alert_, button, button->text());
        if (okButton.isUndefined()) {
            okButton = element;
        }
    }
    if (keyboardWasHere && !okButton.isUndefined()) {
        okButton.call<void>("focus");
    }
}

void AccessibleMirror::removeAlert() {
    if (alert_.isUndefined()) {
        return;
    }
    const bool keyboardWasHere =
        alert_.call<bool>("contains", val::global("document")["activeElement"]);
    alert_.call<void>("remove");
    alert_ = val::undefined();
    // The alert's buttons were the last twins made: nothing could be opened behind a modal box.
    twins_.erase(twins_.begin() + static_cast<std::ptrdiff_t>(twinsBeforeAlert_), twins_.end());
    alertBox_.clear();
    setElementProperty(mainPart_, "inert", false);
    if (keyboardWasHere && !focusBeforeAlert_.isUndefined()) {
        focusBeforeAlert_.call<void>("focus");
    }
    focusBeforeAlert_ = val::undefined();
    // What changed behind it, made again now that its twins are gone.
    refreshDescribed();
}

val AccessibleMirror::appendWindowSection(QWidget& window) {
    val section = appendElement(mainPart_, "section");
    section.call<void>("setAttribute", std::string("aria-label"), textValue(window.windowTitle()));
    val heading = appendElement(section, "h2");
    setText(heading, window.windowTitle());
    // A place the keyboard can be put, for a window whose first line is to be read.
    setElementProperty(heading, "tabIndex", -1);
    return section;
}

void AccessibleMirror::appendCloseButton(const val& section, QWidget& window) {
    // The window's own button that closes it, where it has one, so that the keyboard shows there.
    if (const auto* buttons = window.findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole) {
                appendButton(section, button, button->text());
                return;
            }
        }
    }
    if (auto* button =
            window.findChild<QAbstractButton*>(QLatin1String(object_name::CloseButton))) {
        appendButton(section, button, button->text());
        return;
    }
    appendButton(section, &window, translated(CloseCaption));
}

void AccessibleMirror::showSection(const val& section, const val& focusTarget) {
    setElementProperty(section, "hidden", false);
    if (keyboardIsInMirror() && !focusTarget.isUndefined() && !focusTarget.isNull()) {
        setElementProperty(section, FocusBeforeProperty, val::global("document")["activeElement"]);
        focusTarget.call<void>("focus");
    }
}

void AccessibleMirror::hideSection(const val& section) {
    if (section.isUndefined()) {
        return;
    }
    const val focusBefore = section[FocusBeforeProperty];
    const bool keyboardWasHere =
        section.call<bool>("contains", val::global("document")["activeElement"]);
    setElementProperty(section, "hidden", true);
    setElementProperty(section, FocusBeforeProperty, val::undefined());
    // Back where the window was opened from, as the window's keyboard goes back.
    if (keyboardWasHere && !focusBefore.isUndefined() && !focusBefore.isNull()) {
        focusBefore.call<void>("focus");
    }
}

void AccessibleMirror::showTriangle(TriangleWindow& triangle) {
    if (triangle_ != &triangle) {
        triangle_ = &triangle;
        triangleSection_ = appendWindowSection(triangle);
        // Any pair typed in (Enter or Show shows it), as in the window.
        appendBox(triangleSection_,
                  triangle.findChild<QLineEdit*>(QLatin1String(object_name::TriangleXBox)),
                  qtText(XBoxCaption));
        appendBox(triangleSection_,
                  triangle.findChild<QLineEdit*>(QLatin1String(object_name::TriangleYBox)),
                  qtText(YBoxCaption));
        if (auto* show = triangle.findChild<QAbstractButton*>(
                QLatin1String(object_name::TriangleShowButton))) {
            appendButton(triangleSection_, show, show->text());
        }
        triangleWorking_ = appendElement(triangleSection_, "div");
        appendCloseButton(triangleSection_, triangle);
        connect(&triangle, &TriangleWindow::workingShown, this,
                [this](const QString& working) { setLines(triangleWorking_, working); });
    }
    setLines(triangleWorking_, triangle.allWorkingText());
    // The keyboard on its first line when the window opens, so that the working is read first.
    showSection(triangleSection_, firstLineOf(triangleWorking_));
}

void AccessibleMirror::showFindSide(FindSideDialog& findSide) {
    if (findSide_ != &findSide) {
        findSide_ = &findSide;
        findSideSection_ = appendWindowSection(findSide);
        appendChoice(findSideSection_,
                     findSide.findChild<QComboBox*>(QLatin1String(object_name::MeasureChoice)),
                     withoutMnemonics(translated(MeasureChoiceCaption)));
        findSideBox_ = appendBox(
            findSideSection_, findSide.findChild<QLineEdit*>(QLatin1String(object_name::SideBox)),
            withoutMnemonics(translated(SideBoxCaption)));
        appendCheckBox(findSideSection_, findSide.findChild<QAbstractButton*>(
                                             QLatin1String(object_name::WithMultiples)));
        findSideMatches_ = appendElement(findSideSection_, "ul");
        findSideSummary_ = appendSpokenLines(findSideSection_);
        if (auto* showPage =
                findSide.findChild<QAbstractButton*>(QLatin1String(object_name::ShowPageButton))) {
            appendButton(findSideSection_, showPage, showPage->text());
        }
        appendCloseButton(findSideSection_, findSide);
        connect(&findSide, &FindSideDialog::matchesShown, this,
                [this](const QStringList& matches, const QString& summary) {
                    setElementProperty(findSideMatches_, "textContent", std::string());
                    for (const QString& match : matches) {
                        setText(appendElement(findSideMatches_, "li"), match);
                    }
                    setText(findSideSummary_, summary);
                });
    }
    showSection(findSideSection_, findSideBox_);
}

void AccessibleMirror::showAbout(AboutDialog& about) {
    if (about_ != &about) {
        about_ = &about;
        aboutSection_ = appendWindowSection(about);
        // Its plain lines, in order; the link, which is the program's own, as a link.
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (label->textFormat() == Qt::PlainText) {
                setText(appendElement(aboutSection_, "p"), label->text());
            }
        }
        val link = appendElement(aboutSection_, "a");
        setElementProperty(link, "href", std::string(program::MakerUrl));
        setElementProperty(link, "target", std::string("_blank"));
        setElementProperty(link, "rel", std::string("noopener"));
        setText(link, qtText(program::MakerUrl));
        appendCloseButton(aboutSection_, about);
    }
    showSection(aboutSection_, aboutSection_.call<val>("querySelector", std::string("h2")));
}

void AccessibleMirror::showHelp(HelpWindow& help) {
    if (help_ != &help) {
        help_ = &help;
        helpSection_ = appendWindowSection(help);
        // Its lines, a paragraph each; About, which opens from it; Close.
        for (const QString& line : help.lines().split(u'\n')) {
            setText(appendElement(helpSection_, "p"), line);
        }
        if (auto* about = help.findChild<QAbstractButton*>(QLatin1String(help_name::AboutButton))) {
            appendButton(helpSection_, about, about->text());
        }
        appendCloseButton(helpSection_, help);
    }
    showSection(helpSection_, helpSection_.call<val>("querySelector", std::string("h2")));
}

std::size_t AccessibleMirror::twinIndexOf(QObject* control, const val& element) {
    for (std::size_t index = 0; index < twins_.size(); ++index) {
        if (twins_[index].control == control) {
            return index;
        }
    }
    twins_.push_back(Twin{control, element});
    return twins_.size() - 1;
}

void AccessibleMirror::showCheck(CheckWindow& check) {
    if (check_ != &check) {
        check_ = &check;
        checkSection_ = appendWindowSection(check);
        setText(appendElement(checkSection_, "p"), translated(CheckInstructions));
        if (auto* code = check.findChild<QLineEdit*>(QLatin1String(object_name::CheckCodeBox))) {
            appendBox(checkSection_, code, withoutMnemonics(translated(CheckCodeCaption)));
        }
        if (auto* title = check.findChild<QLabel*>(QLatin1String(object_name::CheckSheetTitle))) {
            val line = appendElement(checkSection_, "p");
            setText(line, title->text());
            connect(&check, &CheckWindow::checkShown, this,
                    [line, title] { setText(line, title->text()); });
        }
        checkCells_ = appendTripleTable(checkSection_, translated(CheckCellsName));
        checkSaid_ = appendSpokenLines(checkSection_);
        if (auto* showAnswer =
                check.findChild<QAbstractButton*>(QLatin1String(object_name::ShowAnswerButton))) {
            appendButton(checkSection_, showAnswer, showAnswer->text());
        }
        appendCloseButton(checkSection_, check);
        connect(&check, &CheckWindow::checkShown, this,
                [this](bool newSheet, const QString& verdict, const QString& tally) {
                    showCheckCells(newSheet);
                    setText(checkSaid_, verdict.isEmpty() ? tally : verdict + u'\n' + tally);
                });
        // What it said before the mirror heard it: the window is made before it first shows.
        setText(checkSaid_, check.verdict().isEmpty() ? check.tally()
                                                      : check.verdict() + u'\n' + check.tally());
    }
    showCheckCells(true);
    showSection(checkSection_, checkSection_.call<val>("querySelector", std::string("h2")));
}

void AccessibleMirror::showCheckCells(bool newSheet) {
    auto* table =
        check_ ? check_->findChild<QTableWidget*>(QLatin1String(object_name::CheckCells)) : nullptr;
    if (table == nullptr) {
        return;
    }
    if (newSheet) {
        setElementProperty(checkCells_, "textContent", std::string());
        for (int row = 0; row < table->rowCount(); ++row) {
            val line = appendElement(checkCells_, "tr");
            for (int column = 0; column < table->columnCount(); ++column) {
                appendElement(line, "td");
            }
        }
    }
    const val rows = checkCells_["rows"];
    const std::size_t twin = twinIndexOf(table, checkCells_);
    const val active = val::global("document")["activeElement"];
    for (int row = 0; row < table->rowCount() && row < rows["length"].as<int>(); ++row) {
        const val cells = rows[row]["cells"];
        for (int column = 0; column < table->columnCount() && column < cells["length"].as<int>();
             ++column) {
            const val cell = cells[column];
            const QTableWidgetItem* item = table->item(row, column);
            const QString text = item != nullptr ? item->text() : QString();
            val box = cell.call<val>("querySelector", std::string("input"));
            if (item == nullptr || !item->flags().testFlag(Qt::ItemIsEditable)) {
                // Given, or its answer shown.
                if (!box.isNull()) {
                    box.call<void>("remove");
                }
                setText(cell, text);
                continue;
            }
            if (box.isNull()) {
                box = appendElement(cell, "input");
                setElementProperty(box, "type", std::string("text"));
                setElementProperty(box, "autocomplete", std::string("off"));
                box.call<void>("setAttribute", std::string(TwinAttribute), std::to_string(twin));
                box.call<void>("setAttribute", std::string("data-row"), std::to_string(row));
                box.call<void>("setAttribute", std::string("data-column"), std::to_string(column));
                box.call<void>("setAttribute", std::string("aria-label"),
                               textValue(CheckWindow::cellName(row, column)));
            }
            if (!box.strictlyEquals(active)) {
                setElementProperty(box, "value", textValue(text));
            }
            // Whether it is right, said with the box as the window says it with the cell.
            const QString said = item->data(Qt::AccessibleDescriptionRole).toString();
            box.call<void>("setAttribute", std::string("aria-description"), textValue(said));
        }
    }
}

void AccessibleMirror::hearOnCell(QTableWidget& table, const val& event) {
    const val target = event["target"];
    const auto place = [&target](const char* attribute) {
        const val text = target.call<val>("getAttribute", std::string(attribute));
        const std::string digits = text.isString() ? text.as<std::string>() : std::string();
        int number = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
    };
    const int row = place("data-row");
    const int column = place("data-column");
    QTableWidgetItem* const item = table.item(row, column);
    if (item == nullptr) {
        return;
    }
    const std::string type = event["type"].as<std::string>();
    if (type == "focusin") {
        focusTwin(table);
        table.setCurrentCell(row, column);
        return;
    }
    const bool enter = type == "keydown" && stringOf(event["key"]) == QStringLiteral("Enter");
    if (enter) {
        event.call<void>("preventDefault");
    }
    // An answer is handed in as the window's cell takes one: when it is left, or by Enter.
    if ((enter || type == "change") && item->flags().testFlag(Qt::ItemIsEditable)) {
        const QString answer = stringOf(target["value"]);
        if (answer != item->text()) {
            item->setText(answer);
        }
    }
}

} // namespace velmora
