// The mirror's sections made by hand for the windows whose reading wants more than their
// accessible tree gives: the Triangle's workings a line each, Find side's results as a list,
// About's link, Help's lines, and Check yourself's cells as boxes named by row and column.

#include "system/program_identity.h"
#include "translations/translated_text.h"
#include "web/accessible_mirror.h"
#include "web/page_element.h"
#include "window/check/check_texts.h"
#include "window/check/check_window.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/dialogs/about_dialog.h"
#include "window/dialogs/find_side_dialog.h"
#include "window/dialogs/find_side_texts.h"
#include "window/help/help_window.h"
#include "window/triangle/triangle_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <charconv>
#include <cstddef>
#include <string>

namespace velmora {

namespace {

using emscripten::val;
using page_element::appendElement;
using page_element::FocusBeforeProperty;
using page_element::focusTwin;
using page_element::sendKey;
using page_element::setElementProperty;
using page_element::setText;
using page_element::stringOf;
using page_element::textValue;
using page_element::TwinAttribute;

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

} // namespace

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
