/*
 * Drives the real main window in-process the way a user would, with key presses and mouse clicks
 * sent through QTest, and reads the table back as text or as a picture. Each control is looked up
 * by object name when it is used. A QApplication must exist before a Program is constructed,
 * because the constructor creates and shows widgets.
 */
#pragma once

#include "results_table.h"
#include "search_state.h"
#include "tform1.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>

namespace velmora::testing {

using Page = std::array<RowTexts, RowCount>;

// A started program: its search state and its shown main window.
struct Program {
    // Must stay ahead of form, which is constructed from it: members are built in order of
    // declaration and destroyed in reverse.
    SearchState state;
    TForm1 form{state};

    Program() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            qWarning("main window was not exposed");
        }
    }

    // Both the type and the object name must match. A miss ends the process through qFatal, so
    // callers can use the result without a null check.
    template <typename Control> Control* control(const char* name) {
        auto* found = form.findChild<Control*>(QLatin1String(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    QLineEdit* xedit() { return control<QLineEdit>("xedit"); }
    QLineEdit* yedit() { return control<QLineEdit>("Yedit"); }
    QPushButton* goBtn() { return control<QPushButton>("goBtn"); }
    QPushButton* resetBtn() { return control<QPushButton>("resetBTn"); }
    QLabel* msglabel() { return control<QLabel>("msglabel"); }
    ResultsTable* table() { return control<ResultsTable>("PaintBox1"); }

    // Selects all of a box with Home and Shift+End, then types over it.
    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
        // keyClicks with an empty text sends no key, which would leave the selected old text in
        // the box; Backspace deletes it instead.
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
    void clickGo() { QTest::mouseClick(goBtn(), Qt::LeftButton); }
    void clickReset() { QTest::mouseClick(resetBtn(), Qt::LeftButton); }

    Page rows() {
        Page texts{};
        // Table rows count from 1 and the page's elements from 0, so row 1 lands in texts[0].
        for (std::uint8_t row = 1; row <= RowCount; ++row) {
            texts[row - 1u] = table()->rowTexts(row);
        }
        return texts;
    }
    QImage tablePicture() { return table()->grab().toImage(); }
};

} // namespace velmora::testing
