#include "window/main/window_accessible.h"

#include "table/results_table.h"
#include "table/table_accessible.h"
#include "window/common/clickable_image.h"
#include "window/common/line_by_line_text.h"
#include "window/common/line_edit_accessible.h"
#include "window/common/object_names.h"
#include "window/common/screen_reader_notice.h"
#include "window/main/main_window.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace velmora {

namespace {

// A picture or text that takes a click (the logo, About's address): a link whose press action
// does what a click does. The logo stays out of the keyboard's Tab order; screen readers reach it
// through the accessibility tree.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(ClickableImage* link) : QAccessibleWidget(link, QAccessible::Link) {}

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            static_cast<ClickableImage*>(widget())->activate();
        }
    }
};

// The message line: a status bar, which screen readers read on demand (Orca's "read the status
// bar", Orca+Enter on the keypad pressed twice), named by its text.
class MessageLineAccessible : public QAccessibleWidget {
public:
    explicit MessageLineAccessible(QLabel* line)
        : QAccessibleWidget(line, QAccessible::StatusBar) {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<QLabel*>(widget())->text()
                                         : QAccessibleWidget::text(kind);
    }
};

} // namespace

QAccessibleInterface* createAccessibleInterface(const QString& className, QObject* object) {
    if (auto* table = qobject_cast<ResultsTable*>(object)) {
        return TableAccessible::create(className, table);
    }
    if (auto* form = qobject_cast<MainWindow*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    if (auto* notice = qobject_cast<ScreenReaderNotice*>(object)) {
        return new QAccessibleWidget(notice, QAccessible::Notification); // named by its line
    }
    if (auto* link = qobject_cast<ClickableImage*>(object)) {
        return new LinkAccessible(link);
    }
    if (auto* line = qobject_cast<QLabel*>(object);
        line != nullptr && line->objectName() == QLatin1String(object_name::MessageLine)) {
        return new MessageLineAccessible(line);
    }
    if (auto* lines = qobject_cast<LineByLineText*>(object)) {
        return new LineByLineTextAccessible(lines);
    }
    if (auto* box = qobject_cast<QLineEdit*>(object)) {
        return new LineEditAccessible(box);
    }
    return nullptr;
}

} // namespace velmora
