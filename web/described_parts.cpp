// The parts of a described window: its controls as twins, a drawing as a place for the
// keyboard with its description, lines read one by one, a web address, a table of cells (some
// to fill in), a row of tabs. Each is made from what the window's widgets tell screen readers,
// and heard back by its place.

#include "web/accessible_mirror.h"
#include "web/link/page_link.h"
#include "web/page_element.h"
#include "window/common/qt_text.h"
#include "window/common/web_link.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <utility>

namespace velmora {

namespace {

using emscripten::val;
using page_element::appendElement;
using page_element::focusTwin;
using page_element::LinesMark;
using page_element::setElementAttribute;
using page_element::setElementProperty;
using page_element::setText;
using page_element::stringOf;
using page_element::textValue;
using page_element::TwinAttribute;

// A whole number an element carries in attribute, or -1.
int numberAttribute(const val& element, const char* attribute) {
    const val text = element.call<val>("getAttribute", std::string(attribute));
    const std::string digits = text.isString() ? text.as<std::string>() : std::string();
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() ? number : -1;
}

} // namespace

val AccessibleMirror::appendDescribedControl(QAccessibleInterface& node, const val& parent,
                                             const QString& label) {
    QObject* const object = node.object();
    if (auto* const box = qobject_cast<QLineEdit*>(object)) {
        return appendBox(parent, box, label);
    }
    if (auto* const number = qobject_cast<QSpinBox*>(object)) {
        return appendNumberBox(parent, number, label);
    }
    if (auto* const choice = qobject_cast<QComboBox*>(object)) {
        appendChoice(parent, choice, label);
        return parent["lastElementChild"]["firstElementChild"];
    }
    auto* const button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr) {
        return val::undefined();
    }
    if (!button->isCheckable()) {
        return appendButton(parent, button, button->text());
    }
    appendCheckBox(parent, button);
    const val element = parent["lastElementChild"]["firstElementChild"];
    // Its own name where it has one ("Leave blank: a"), not its caption alone.
    const QString name = withoutMnemonics(node.text(QAccessible::Name));
    if (!name.isEmpty() && name != withoutMnemonics(button->text())) {
        setElementAttribute(element, "aria-label", name);
    }
    return element;
}

val AccessibleMirror::appendDrawing(QAccessibleInterface& node, const val& parent) {
    // Inside an application, so that a screen reader hands the drawing its keys (in its browse
    // mode the arrows would read the page instead); the keyboard on a named group in it, which
    // is said with its description as the keyboard comes (the application itself is not).
    const QString name = node.text(QAccessible::Name);
    val application = appendElement(parent, "div");
    application.call<void>("setAttribute", std::string("role"), std::string("application"));
    setElementAttribute(application, "aria-label", name);
    val element = appendTwin(application, "div", node.object());
    element.call<void>("setAttribute", std::string("role"), std::string("group"));
    setElementAttribute(element, "aria-label", name);
    setElementProperty(element, "tabIndex", 0);
    // What it is described by as the keyboard comes, made anew then (web/mirror_keys.cpp): a
    // description that changed while the keyboard is on it would be said whole at each key,
    // before the window's notice says what the key did.
    val onArrival = appendElement(application, "span");
    setElementProperty(onArrival, "hidden", true);
    const std::string id = "velmora-description-" +
                           element.call<std::string>("getAttribute", std::string(TwinAttribute));
    onArrival.call<void>("setAttribute", std::string("id"), id);
    element.call<void>("setAttribute", std::string("aria-describedby"), id);
    setText(onArrival, node.text(QAccessible::Description));
    // The description to read, kept up; its lines as lines (the Table view's rows).
    val description = appendElement(parent, "p");
    setElementProperty(description["style"], "whiteSpace", std::string("pre-line"));
    setText(description, node.text(QAccessible::Description));
    return element;
}

void AccessibleMirror::setLines(const val& element, const QString& text) {
    // The keyboard, when it was on a line, stays in the lines: on the first of the new.
    const bool keyboardWasHere = element.call<bool>("contains", page_element::activeElement());
    setElementProperty(element, "textContent", std::string());
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // The words in a span of their own: a paragraph that takes the keyboard is read twice
        // (its name made of its words, then its words).
        setText(appendElement(appendElement(element, "p"), "span"), line);
    }
    const val first = firstLineOf(element);
    if (!first.isUndefined()) {
        setElementProperty(first, "tabIndex", -1);
        if (keyboardWasHere) {
            first.call<void>("focus");
        }
    }
}

val AccessibleMirror::firstLineOf(const val& element) {
    const val first = element["firstElementChild"];
    return first.isNull() ? val::undefined() : first["firstElementChild"];
}

val AccessibleMirror::appendLines(QAccessibleInterface& node, const val& parent) {
    // Plain paragraphs in a plain block: in a named group, a screen reader says the group as the
    // keyboard comes, and keeps the arrows for itself (Down would not read the next line).
    val lines = appendElement(parent, "div");
    lines.call<void>("setAttribute", std::string(LinesMark), std::string());
    setLines(lines, node.text(QAccessible::Value));
    return lines;
}

val AccessibleMirror::appendLink(const WebLink& link, const val& parent) {
    const QUrl address = link.address();
    // Only a web address becomes a link the page follows: nothing else may run from it.
    const bool web =
        address.isValid() && isWebAddress(address.toString(QUrl::FullyEncoded).toStdString());
    val element = appendElement(parent, web ? "a" : "p");
    if (web) {
        setElementProperty(element, "href", address.toString(QUrl::FullyEncoded).toStdString());
        setElementProperty(element, "target", std::string("_blank"));
        setElementProperty(element, "rel", std::string("noopener"));
    }
    setText(element, address.toDisplayString());
    return element;
}

val AccessibleMirror::appendCellTable(QTableWidget& table, const QString& name, const val& parent) {
    val element = appendElement(parent, "table");
    setText(appendElement(element, "caption"), name);
    appendElement(appendElement(element, "thead"), "tr");
    appendElement(element, "tbody");
    fillCellTable(element, table);
    return element;
}

void AccessibleMirror::fillCellTable(const val& element, QTableWidget& table) {
    // The headings of the columns shown (Find side's multiples come and go), made again, and
    // its rows with them, when they change.
    const val headings = element["tHead"]["rows"][0];
    QStringList shown;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (!table.isColumnHidden(column)) {
            shown.append(table.model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    const val body = element["tBodies"][0];
    if (headings["cells"]["length"].as<int>() != static_cast<int>(shown.size()) ||
        stringOf(headings["textContent"]) != shown.join(QString())) {
        setElementProperty(headings, "textContent", std::string());
        setElementProperty(body, "textContent", std::string());
        for (const QString& text : std::as_const(shown)) {
            val heading = appendElement(headings, "th");
            heading.call<void>("setAttribute", std::string("scope"), std::string("col"));
            setText(heading, text);
        }
    }
    const val rows = body["rows"];
    if (rows["length"].as<int>() != table.rowCount()) {
        setElementProperty(body, "textContent", std::string());
        for (int row = 0; row < table.rowCount(); ++row) {
            val line = appendElement(body, "tr");
            for (int column = 0; column < table.columnCount(); ++column) {
                if (!table.isColumnHidden(column)) {
                    appendElement(line, "td");
                }
            }
        }
    }
    const std::size_t twin = twinIndexOf(&table, element);
    const val active = page_element::activeElement();
    for (int row = 0; row < table.rowCount(); ++row) {
        const val cells = rows[row]["cells"];
        int place = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            if (table.isColumnHidden(column) || place >= cells["length"].as<int>()) {
                continue;
            }
            const val cell = cells[place++];
            const QTableWidgetItem* const item = table.item(row, column);
            const QString text = item != nullptr ? item->text() : QString();
            val box = cell.call<val>("querySelector", std::string("input"));
            if (item == nullptr || !item->flags().testFlag(Qt::ItemIsEditable)) {
                if (stringOf(cell["textContent"]) != text || !box.isNull()) {
                    setText(cell, text);
                }
                continue;
            }
            if (box.isNull()) {
                setText(cell, QString());
                box = appendElement(cell, "input");
                setElementProperty(box, "type", std::string("text"));
                setElementProperty(box, "autocomplete", std::string("off"));
                box.call<void>("setAttribute", std::string(TwinAttribute), std::to_string(twin));
                box.call<void>("setAttribute", std::string("data-row"), std::to_string(row));
                box.call<void>("setAttribute", std::string("data-column"), std::to_string(column));
            }
            // Named and described as the window's cell is to screen readers.
            setElementAttribute(box, "aria-label", item->data(Qt::AccessibleTextRole).toString());
            setElementAttribute(box, "aria-description",
                                item->data(Qt::AccessibleDescriptionRole).toString());
            if (!box.strictlyEquals(active)) {
                setElementProperty(box, "value", textValue(text));
            }
        }
    }
}

val AccessibleMirror::openingFocusOf(const DescribedWindow& described) const {
    // In a box of the window, where it has the keyboard in one: its name and text are read.
    const QWidget* const focus = described.window->focusWidget();
    for (const DescribedPart& part : described.parts) {
        if (focus == nullptr || part.object != focus || part.element.isUndefined()) {
            continue;
        }
        const std::string tag = part.element["tagName"].as<std::string>();
        if (tag == "INPUT" || tag == "SELECT") {
            return part.element;
        }
    }
    // Else on its first lines to read (a working, Help's), whose first line is read first; a
    // drawing or a button would say nothing of the window (in a page, a screen reader is
    // silent as the keyboard comes into a drawing's application); else its heading.
    for (const DescribedPart& part : described.parts) {
        if (!part.element.isUndefined() &&
            part.element.call<bool>("hasAttribute", std::string(LinesMark)) &&
            !firstLineOf(part.element).isUndefined()) {
            return firstLineOf(part.element);
        }
    }
    return described.section.call<val>("querySelector", std::string("h2"));
}

std::size_t AccessibleMirror::twinIndexOf(QObject* control, const val& element) {
    for (std::size_t index = 0; index < twins_.size(); ++index) {
        if (twins_[index].control == control && twins_[index].element.strictlyEquals(element)) {
            return index;
        }
    }
    return placeTwin(control, element);
}

void AccessibleMirror::hearOnCell(QTableWidget& table, const val& event) {
    const val target = event["target"];
    QTableWidgetItem* const item =
        table.item(numberAttribute(target, "data-row"), numberAttribute(target, "data-column"));
    if (item == nullptr) {
        return;
    }
    const std::string type = event["type"].as<std::string>();
    if (type == "focusin") {
        focusTwin(table);
        table.setCurrentItem(item);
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

val AccessibleMirror::appendTabs(QTabBar& tabs, const val& parent) {
    // Buttons, the chosen one pressed: a screen reader takes its keyboard to the chosen tab of
    // a list of tabs as the list appears (Orca does), away from where the window put it.
    val list = appendElement(parent, "div");
    val chosen = val::undefined();
    for (int index = 0; index < tabs.count(); ++index) {
        val tab = appendTwin(list, "button", &tabs);
        setElementProperty(tab, "type", std::string("button"));
        tab.call<void>("setAttribute", std::string("data-tab"), std::to_string(index));
        const bool current = index == tabs.currentIndex();
        tab.call<void>("setAttribute", std::string("aria-pressed"),
                       std::string(current ? "true" : "false"));
        // One stop of the Tab order, as the window's row of tabs is; the arrows choose.
        setElementProperty(tab, "tabIndex", current ? 0 : -1);
        setText(tab, withoutMnemonics(tabs.tabText(index)));
        if (current) {
            chosen = tab;
        }
    }
    return chosen;
}

void AccessibleMirror::hearOnTab(QTabBar& tabs, const val& event) {
    const std::string type = event["type"].as<std::string>();
    if (type == "focusin") {
        focusTwin(tabs);
    } else if (type == "click") {
        const int index = numberAttribute(event["target"], "data-tab");
        if (index >= 0 && index < tabs.count()) {
            tabs.setCurrentIndex(index);
        }
    } else if (type == "keydown") {
        // The arrows, Home and End choose a tab, as in the window.
        const QString key = stringOf(event["key"]);
        const int last = tabs.count() - 1;
        const int wanted = key == QLatin1String("ArrowLeft")    ? tabs.currentIndex() - 1
                           : key == QLatin1String("ArrowRight") ? tabs.currentIndex() + 1
                           : key == QLatin1String("Home")       ? 0
                           : key == QLatin1String("End")        ? last
                                                                : -2;
        if (wanted != -2) {
            event.call<void>("preventDefault");
            tabs.setCurrentIndex(std::clamp(wanted, 0, last));
        }
    }
}

} // namespace velmora
