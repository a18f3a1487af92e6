#pragma once

#include "window/common/clickable_image.h"

#include <QUrl>

namespace velmora {

// A web address shown as a link: one stop of the Tab order, opened by a click, Enter or Space
// in the browser (a new tab in the page). Screen readers hear it as a link named by its address,
// as they hear every ClickableImage (a label with a link in it is said as a label, and the link
// within it silently).
class WebLink : public ClickableImage {
    Q_OBJECT

public:
    WebLink(const QUrl& address, QWidget* parent);

    [[nodiscard]] const QUrl& address() const { return address_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl address_;
};

} // namespace velmora
