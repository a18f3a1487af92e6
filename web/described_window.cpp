// The page's mirror of every window beside the main one: made from the window's accessible
// tree, the description Qt gives screen readers on the desktop (what Orca reads), so that a
// window needs nothing here to be read in the page, and what is heard there is what is heard
// on the desktop. Its labels and notices as text, its boxes, choices, check boxes and buttons
// as twins, its lines, links, tables and tabs as web/described_parts.cpp makes them, and a
// drawing (the Plot's, the Tree's) as a named place for the keyboard, its description under
// it, that takes its keys. The tree's events keep it up: a changed text is changed in place, a
// control shown or hidden makes the section again, the keyboard kept on the same control.

#include "web/accessible_mirror.h"
#include "web/page_element.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/screen_reader.h"
#include "window/common/web_link.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <array>
#include <optional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <string>
#include <utility>

namespace velmora {

namespace {

using emscripten::val;
using page_element::appendElement;
using page_element::setElementAttribute;
using page_element::setElementProperty;
using page_element::setText;
using page_element::stringOf;

enum class PartKind {
    Box,
    Number,
    Choice,
    Check,
    Button,
    Tabs,
    Table,
    Link,
    Lines,
    Text,
    Notice,
    View,
    Group,
    None
};

PartKind kindOf(QAccessibleInterface& node) {
    QObject* const object = node.object();
    const QAccessible::Role role = node.role();
    if (role == QAccessible::Notification) {
        return PartKind::Notice;
    }
    if (node.state().invisible) {
        return PartKind::None;
    }
    if (qobject_cast<QLineEdit*>(object) != nullptr) {
        return PartKind::Box;
    }
    if (qobject_cast<QSpinBox*>(object) != nullptr) {
        return PartKind::Number;
    }
    if (qobject_cast<QComboBox*>(object) != nullptr) {
        return PartKind::Choice;
    }
    if (const auto* button = qobject_cast<QAbstractButton*>(object)) {
        return button->isCheckable() ? PartKind::Check : PartKind::Button;
    }
    if (qobject_cast<QTabBar*>(object) != nullptr) {
        return PartKind::Tabs;
    }
    if (qobject_cast<QTableWidget*>(object) != nullptr) {
        return PartKind::Table;
    }
    if (qobject_cast<WebLink*>(object) != nullptr) {
        return PartKind::Link;
    }
    if (role == QAccessible::EditableText && node.state().readOnly && node.state().multiLine &&
        node.textInterface() != nullptr) {
        return PartKind::Lines;
    }
    const QString name = node.text(QAccessible::Name);
    if (role == QAccessible::StaticText) {
        // A label that names a control is read with it.
        const bool labelsAControl = !node.relations(QAccessible::Labelled).isEmpty();
        return labelsAControl || name.isEmpty() ? PartKind::None : PartKind::Text;
    }
    switch (role) {
    case QAccessible::ScrollBar:
    case QAccessible::Separator:
    case QAccessible::Grip:
    case QAccessible::ToolTip:
    case QAccessible::PopupMenu:
    case QAccessible::MenuBar:
        return PartKind::None;
    default:
        break;
    }
    if (node.childCount() > 0) {
        return PartKind::Group;
    }
    return name.isEmpty() ? PartKind::None : PartKind::View;
}

// A node's children as a reader meets them: a row of dialog buttons in the order it shows them
// (which the platform chooses), anything else in its own order.
std::vector<QAccessibleInterface*> childrenOf(QAccessibleInterface& node) {
    std::vector<QAccessibleInterface*> children;
    for (int index = 0; index < node.childCount(); ++index) {
        QAccessibleInterface* const child = node.child(index);
        if (child != nullptr && child->isValid()) {
            children.push_back(child);
        }
    }
    if (qobject_cast<const QDialogButtonBox*>(node.object()) != nullptr) {
        std::stable_sort(children.begin(), children.end(), [](auto* left, auto* right) {
            const QRect one = left->rect();
            const QRect other = right->rect();
            return std::pair{one.y(), one.x()} < std::pair{other.y(), other.x()};
        });
    }
    return children;
}

// What a window holds, in the order the walk meets it: two shapes alike need no new section.
void collectShape(QAccessibleInterface& node, std::vector<const QObject*>& shape) {
    for (QAccessibleInterface* const child : childrenOf(node)) {
        const PartKind kind = kindOf(*child);
        if (kind == PartKind::None) {
            continue;
        }
        shape.push_back(child->object());
        if (kind == PartKind::Group) {
            collectShape(*child, shape);
        }
    }
}

// What a control is called: the label that names it, its own name, or else the text before it,
// as a reader sees them side by side. A choice's name is what it shows, not what it is.
QString labelOf(QAccessibleInterface& node, PartKind kind, const QString& textBefore) {
    for (const auto& [label, relation] : node.relations(QAccessible::Label)) {
        if (label != nullptr && !label->text(QAccessible::Name).isEmpty()) {
            return label->text(QAccessible::Name);
        }
    }
    if (const auto* widget = qobject_cast<const QWidget*>(node.object());
        widget != nullptr && !widget->accessibleName().isEmpty()) {
        return widget->accessibleName();
    }
    const bool namedByText = kind == PartKind::Choice || kind == PartKind::Number;
    const QString name = node.text(QAccessible::Name);
    return namedByText || name.isEmpty() ? textBefore : name;
}

std::vector<const QObject*> shapeOf(QWidget& window) {
    std::vector<const QObject*> shape;
    if (QAccessibleInterface* const root = QAccessible::queryAccessibleInterface(&window)) {
        collectShape(*root, shape);
    }
    return shape;
}

// The accessibility events come to a plain function: the mirror is found where it said it hears
// them.
void heardFromWindows(QAccessibleEvent* event) {
    if (auto* const found = qobject_cast<AccessibleMirror*>(accessibilityHeardBy())) {
        found->hearWindowChange(*event);
    }
}

} // namespace

void AccessibleMirror::startHearingWindows() {
    // Qt 6.4's page has no bridge to a screen reader, so Qt tells nothing of what changes
    // until its accessibility is set going; the mirror then hears every event a bridge would.
    QPlatformIntegration* const integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* const accessibility =
        integration != nullptr ? integration->accessibility() : nullptr;
    if (accessibility == nullptr) {
        qWarning("no accessibility in this page: windows opened beside the main one are not "
                 "mirrored as they change");
        return;
    }
    setAccessibilityHeardBy(this);
    QAccessible::installUpdateHandler(&heardFromWindows);
    accessibility->setActive(true);
}

QObject* AccessibleMirror::follower() {
    return building_ != nullptr ? building_ : this;
}

void AccessibleMirror::hearWindowChange(const QAccessibleEvent& event) {
    switch (event.type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::TextUpdated:
    case QAccessible::TableModelChanged:
        break;
    default:
        return;
    }
    const auto* const widget = qobject_cast<const QWidget*>(event.object());
    if (widget == nullptr || describedRefreshAsked_) {
        return;
    }
    const QWidget* const window = widget->window();
    const bool described = std::any_of(described_.begin(), described_.end(),
                                       [window](const auto& one) { return one->window == window; });
    if (described) {
        // Once for all the events of one change (a Tree's move changes a dozen texts).
        describedRefreshAsked_ = true;
        QTimer::singleShot(0, this, [this] {
            describedRefreshAsked_ = false;
            refreshDescribed();
        });
    }
}

void AccessibleMirror::showDescribed(QWidget& window) {
    const bool known = std::any_of(described_.begin(), described_.end(),
                                   [&window](const auto& one) { return one->window == &window; });
    if (!known) {
        auto made = std::make_unique<DescribedWindow>();
        made->window = &window;
        made->section = appendWindowSection(window);
        // Out of sight and hearing until it is made, once the window has shown.
        setElementProperty(made->section, "hidden", true);
        made->body = appendElement(made->section, "div");
        // Its own buttons come with the rest; one that closes it where it has none.
        const bool closesItself =
            window.findChild<QDialogButtonBox*>() != nullptr ||
            window.findChild<QAbstractButton*>(QLatin1String(object_name::CloseButton)) != nullptr;
        if (!closesItself) {
            appendCloseButton(made->section, window);
        }
        described_.push_back(std::move(made));
    }
    // Made once the window has shown, and has put its keyboard where it wants it.
    QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(&window)] {
        for (const auto& described : described_) {
            if (described->window == shown && shown != nullptr && shown->isVisible()) {
                describe(*described);
                showSection(described->section, openingFocusOf(*described));
            }
        }
    });
}

val AccessibleMirror::appendPart(QAccessibleInterface& node, const val& parent,
                                 const QString& label) {
    QObject* const object = node.object();
    switch (kindOf(node)) {
    case PartKind::Tabs:
        return appendTabs(*static_cast<QTabBar*>(object), parent);
    case PartKind::Table:
        return appendCellTable(*static_cast<QTableWidget*>(object), node.text(QAccessible::Name),
                               parent);
    case PartKind::Link:
        return appendLink(*static_cast<const WebLink*>(object), parent);
    case PartKind::Lines:
        return appendLines(node, parent);
    case PartKind::Notice: {
        // Spoken as it changes, as the desktop's notification is spoken as it shows.
        val notice = appendElement(parent, "div");
        notice.call<void>("setAttribute", std::string("role"), std::string("status"));
        setText(notice, node.state().invisible ? QString() : node.text(QAccessible::Name));
        return notice;
    }
    default:
        return appendDescribedControl(node, parent, label);
    }
}

void AccessibleMirror::describe(DescribedWindow& described) {
    // The keyboard, when it was on one of its parts, stays on the same control.
    const val active = page_element::activeElement();
    QPointer<QObject> focused;
    for (const DescribedPart& part : described.parts) {
        if (part.element.strictlyEquals(active)) {
            focused = part.object;
        }
    }
    setElementProperty(described.body, "textContent", std::string());
    described.parts.clear();
    described.shape.clear();
    described.followers = std::make_unique<QObject>();
    building_ = described.followers.get();
    if (QAccessibleInterface* const root =
            QAccessible::queryAccessibleInterface(described.window)) {
        describeChildren(*root, described.body, described);
    }
    building_ = nullptr;
    for (const DescribedPart& part : described.parts) {
        if (focused != nullptr && part.object == focused) {
            part.element.call<void>("focus");
            break;
        }
    }
}

void AccessibleMirror::describeChildren(QAccessibleInterface& node, const val& parent,
                                        DescribedWindow& described) {
    QString lastText;
    QString shownDescription;
    for (QAccessibleInterface* const child : childrenOf(node)) {
        QObject* const object = child->object();
        const QString name = child->text(QAccessible::Name);
        const PartKind kind = kindOf(*child);
        const QString label = withoutMnemonics(labelOf(*child, kind, lastText));
        val element = val::undefined();
        val detail = val::undefined();
        // What it holds, as shapeOf() walks it, whether or not it is read.
        if (kind != PartKind::None) {
            described.shape.push_back(object);
        }
        switch (kind) {
        case PartKind::None:
            continue;
        case PartKind::Text:
            // A line that says what the drawing before it says (the Plot's) is read once.
            if (name == shownDescription) {
                continue;
            }
            element = appendElement(parent, "p");
            setText(element, name);
            lastText = withoutMnemonics(name);
            break;
        case PartKind::View:
            shownDescription = child->text(QAccessible::Description);
            element = appendDrawing(*child, parent);
            detail = element["parentElement"]["nextElementSibling"];
            break;
        case PartKind::Group:
            if (name.isEmpty()) {
                describeChildren(*child, parent, described);
                continue;
            }
            element = appendElement(parent, "div");
            element.call<void>("setAttribute", std::string("role"), std::string("group"));
            setElementAttribute(element, "aria-label", name);
            describeChildren(*child, element, described);
            break;
        default:
            element = appendPart(*child, parent, label);
            break;
        }
        if (kind != PartKind::Text) {
            lastText.clear();
        }
        described.parts.push_back(
            DescribedPart{object, element, detail,
                          kind == PartKind::Lines ? child->text(QAccessible::Value) : QString()});
    }
}

void AccessibleMirror::refreshDescribed() {
    for (const auto& described : described_) {
        if (described->window.isNull() || !described->window->isVisible()) {
            continue;
        }
        // A new section only while no alert shows: its twins are the last ones made.
        if (alert_.isUndefined() && shapeOf(*described->window) != described->shape) {
            describe(*described);
        } else {
            refreshParts(*described);
        }
    }
}

void AccessibleMirror::refreshParts(DescribedWindow& described) {
    for (DescribedPart& part : described.parts) {
        QAccessibleInterface* const node = QAccessible::queryAccessibleInterface(part.object);
        if (node == nullptr || part.element.isUndefined()) {
            continue;
        }
        const QString name = node->text(QAccessible::Name);
        const auto setChanged = [](const val& element, const QString& text) {
            if (stringOf(element["textContent"]) != text) {
                setText(element, text);
            }
        };
        switch (kindOf(*node)) {
        case PartKind::Notice:
            setChanged(part.element, node->state().invisible ? QString() : name);
            break;
        case PartKind::Table:
            fillCellTable(part.element, *static_cast<QTableWidget*>(part.object.data()));
            break;
        case PartKind::Lines:
            if (const QString lines = node->text(QAccessible::Value); lines != part.shown) {
                part.shown = lines;
                setLines(part.element, lines);
            }
            break;
        case PartKind::View:
            setElementAttribute(part.element, "aria-label", name);
            setChanged(part.detail, node->text(QAccessible::Description));
            break;
        case PartKind::Button:
            setChanged(part.element,
                       withoutMnemonics(static_cast<QAbstractButton*>(part.object.data())->text()));
            break;
        case PartKind::Text:
            setChanged(part.element, name);
            break;
        default:
            break;
        }
    }
}

} // namespace velmora
