#pragma once

#include "table/results_table.h"
#include "window/common/object_names.h"
#include "window/main/main_window.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>

namespace velmora::testing {

// What the table shows, top row first.
using TableRows = std::array<RowTexts, RowCount>;

template <typename Window> Window* activeShownWindow();

// A started program: its shown main window.
struct Program {
    MainWindow form;

    explicit Program(int zoomPercent = 100) : form(zoomPercent) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            qWarning("main window was not exposed");
        }
    }

    template <typename Control> Control* control(const char* name) {
        auto* found = form.findChild<Control*>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QLineEdit* xBox() { return control<QLineEdit>(object_name::XBox); }
    QLineEdit* yBox() { return control<QLineEdit>(object_name::YBox); }
    QPushButton* goButton() { return control<QPushButton>(object_name::GoButton); }
    QPushButton* resetButton() { return control<QPushButton>(object_name::ResetButton); }
    QLabel* messageLine() { return control<QLabel>(object_name::MessageLine); }
    ResultsTable* table() { return control<ResultsTable>(object_name::Table); }

    // Selects all of a box with Home and Shift+End, then types over it.
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(box, text);
        }
    }
    // Puts text on the clipboard and pastes it over a box's content with Shift+Insert.
    void pasteInto(QLineEdit* box, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    }
    void clickGo() { QTest::mouseClick(goButton(), Qt::LeftButton); }
    // Opens a window beside the main one by its action's key, as a pupil does; the window once
    // it is shown and has the keyboard, or nothing.
    template <typename Window> Window* open(WindowAction action) {
        QTest::keySequence(&form, form.action(action)->shortcut());
        return activeShownWindow<Window>();
    }
    void clickReset() { QTest::mouseClick(resetButton(), Qt::LeftButton); }

    TableRows rows() {
        TableRows texts{};
        for (int row = 0; row < RowCount; ++row) {
            texts[static_cast<std::size_t>(row)] = table()->rowTexts(row);
        }
        return texts;
    }
    QImage tablePicture() { return table()->grab().toImage(); }
};

// For a test's init(): nothing the window does may make Qt warn (the offscreen platform's own
// notes that it cannot raise or grab a window aside).
inline void failOnAnyWarning() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
}

// What a modal message box showed before it was closed.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

// Runs action, which is expected to open a modal message box; closes the box and reports it.
template <typename Action> std::optional<SeenMessageBox> closeMessageBoxDuring(Action action) {
    std::optional<SeenMessageBox> seen;
    // Polls only while the action runs: a box it opens is modal, so the action cannot return
    // before the box is closed.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = SeenMessageBox{box->windowTitle(), box->text(), box->icon(), box->textFormat()};
            box->done(QMessageBox::Ok);
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// The shown window of a kind (the Triangle or Plot window), once it has the keyboard; nothing
// when none is shown or it never gets the keyboard.
template <typename Window> Window* activeShownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            const bool active = QTest::qWaitFor(
                [window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
            return active ? window : nullptr;
        }
    }
    return nullptr;
}

} // namespace velmora::testing
