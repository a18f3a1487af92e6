#pragma once

#include "tests/support/running_program.h"
#include "window/dialogs/save_page_dialog.h"
#include "window/dialogs/save_page_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <optional>

namespace velmora::testing {

// What a person saw while saving through the file dialog: the questions asked, in turn, and the
// error box, if one opened.
struct SeenWhileSaving {
    QString folder;        // where the file dialog opened
    QString suggestedName; // the name it offered
    QStringList questions;
    std::optional<SeenMessageBox> error;
};

// Runs action, which opens a file dialog for saving, and answers the windows it opens as a person
// would: types name into the dialog's file name box and presses Enter, answers each question
// (replace a file?) with replace, giving up when it is no, and reads and closes an error box. The
// file dialog is Qt's own (Qt::AA_DontUseNativeDialogs), the one a test can type into on every
// platform.
template <typename Action>
SeenWhileSaving saveThroughFileDialog(Action action, const QString& name, bool replace = true) {
    SeenWhileSaving seen;
    // A box closed a moment ago can still be the modal window at the next poll: each box is
    // answered once (a box on the stack is gone, and this null, once it has returned).
    QPointer<QMessageBox> answered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (seen.folder.isEmpty()) {
                seen.folder = dialog->directory().absolutePath();
                seen.suggestedName = nameBox != nullptr ? nameBox->text() : QString();
            }
            if (!seen.questions.isEmpty() && !replace) {
                dialog->reject(); // a person who would not replace the file gives up here
            } else if (nameBox != nullptr && nameBox->text() != name) {
                nameBox->setText(name);
                // Pressed after this poll returns: the press may open a question, which waits,
                // and the poll must go on to answer it.
                QMetaObject::invokeMethod(
                    nameBox, [nameBox] { QTest::keyClick(nameBox, Qt::Key_Return); },
                    Qt::QueuedConnection);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != answered) {
            answered = box;
            if (box->button(QMessageBox::Yes) != nullptr) {
                seen.questions.append(box->text());
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else {
                seen.error =
                    SeenMessageBox{box->windowTitle(), box->text(), box->icon(), box->textFormat()};
                box->done(QMessageBox::Ok);
            }
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// The program's Save page dialog while it is shown, else null.
inline SavePageDialog* shownSavePageDialog(Program& program) {
    auto* dialog = program.form.findChild<SavePageDialog*>();
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// Presses Ctrl+S, as a person asks to save the page, and waits for the dialog: null when none
// opens.
inline SavePageDialog* pressSavePage(Program& program) {
    QTest::keyClick(&program.form, Qt::Key_S, Qt::ControlModifier);
    SavePageDialog* dialog = nullptr;
    const bool opened =
        QTest::qWaitFor([&] { return (dialog = shownSavePageDialog(program)) != nullptr; });
    return opened ? dialog : nullptr;
}

// Clicks the Save page dialog's Save... button and answers the file dialog it opens, as
// saveThroughFileDialog does.
inline SeenWhileSaving saveThroughFileDialog(SavePageDialog& dialog, const QString& name,
                                             bool replace = true) {
    auto* button = dialog.findChild<QPushButton*>(QLatin1String(object_name::SavePageButton));
    if (button == nullptr) {
        qFatal("no Save button in the Save page dialog");
    }
    return saveThroughFileDialog([button] { QTest::mouseClick(button, Qt::LeftButton); }, name,
                                 replace);
}

} // namespace velmora::testing
