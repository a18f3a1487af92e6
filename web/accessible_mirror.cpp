#include "web/accessible_mirror.h"

#include "presentation/row_text.h"
#include "search/page_run.h"
#include "system/program_identity.h"
#include "table/results_table.h"
#include "translations/translated_text.h"
#include "web/page_element.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/main/main_window.h"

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
#include <QTabBar>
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
using page_element::FocusBeforeProperty;
using page_element::TwinAttribute;

using page_element::appendElement;
using page_element::focusTwin;
using page_element::sendKey;
using page_element::setElementProperty;
using page_element::setText;
using page_element::stringOf;
using page_element::textValue;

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
      messageLine_(val::undefined()), alert_(val::undefined()),
      focusBeforeAlert_(val::undefined()) {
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

val AccessibleMirror::appendTwin(const val& parent, const char* tag, QObject* control) {
    val element = appendElement(parent, tag);
    placeTwin(control, element);
    element.call<void>("addEventListener", std::string("click"),
                       val::module_property("velmoraHeardInMirror"));
    return element;
}

std::size_t AccessibleMirror::placeTwin(QObject* control, const val& element) {
    // A place left by an element that is gone (a described window made again) is taken again,
    // so that the list does not grow with every change. The alert's twins are the last: none
    // is made again while it shows.
    std::size_t index = 0;
    while (index < twins_.size() && twins_[index].element["isConnected"].as<bool>()) {
        ++index;
    }
    element.call<void>("setAttribute", std::string(TwinAttribute), std::to_string(index));
    if (index < twins_.size()) {
        twins_[index] = Twin{control, element};
    } else {
        twins_.push_back(Twin{control, element});
    }
    return index;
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
    const std::optional<Twin> found = twinOf(target);
    if (!found) {
        return;
    }
    const Twin& twin = *found;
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
    } else if (auto* tabs = qobject_cast<QTabBar*>(twin.control)) {
        hearOnTab(*tabs, event);
    } else if (auto* spinBox = qobject_cast<QSpinBox*>(twin.control)) {
        hearOnNumberBox(*spinBox, twin.element, type);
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

std::optional<AccessibleMirror::Twin> AccessibleMirror::twinOf(const val& element) const {
    const val twinText = element.call<val>("getAttribute", std::string(TwinAttribute));
    std::size_t index = 0;
    const std::string indexText = twinText.isString() ? twinText.as<std::string>() : std::string();
    const auto [end, error] =
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    if (indexText.empty() || error != std::errc() || index >= twins_.size() ||
        twins_[index].control.isNull()) {
        return std::nullopt;
    }
    return twins_[index];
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
            } else if (widget != window_ && widget != parent() &&
                       (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog)) {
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

} // namespace velmora
