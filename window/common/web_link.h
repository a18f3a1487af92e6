#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QUrl>

namespace velmora {

// A web address shown as a link: one stop of the Tab order, opened by a click, Enter or Space
// in the browser (a new tab in the page). Screen readers hear it as a link named by its address
// (a label with a link in it is said as a label, and the link within it silently).
class WebLink : public QLabel {
    Q_OBJECT

public:
    WebLink(const QUrl& address, QWidget* parent);

    [[nodiscard]] QUrl address() const { return address_; }
    // Opens the address, as a click does.
    void open() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl address_;
};

// What screen readers hear of it: a link, named by its address, whose press opens it.
class WebLinkAccessible : public QAccessibleWidget {
public:
    explicit WebLinkAccessible(WebLink* link);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

} // namespace velmora
