// The program in a web page: the same window, with no command line (the page is for people; the
// command line is for scripts), drawn in the faces its layout was made for, which the page
// carries along, and centred in the page with no title bar of its own (the browser's tab is the
// window). A link to the page may name the pair it opens at ("?from=13,4") or a worksheet to
// check ("?check=13-4-9592-AC", as the sheet's QR code does), and the table's menu
// gives the link of the page it shows. The page speaks the language its address names
// ("?lang=de") or else the browser's. Below the window, a row of large buttons puts the actions
// of the table's menu in reach of a finger, and an on-screen keyboard deletes as it types.
// Screen readers read the window in the page's HTML mirror of it.

#include "presentation/sheet_code.h"
#include "storage/zoom_setting.h"
#include "text/visible_text.h"
#include "translations/program_language.h"
#include "translations/translated_text.h"
#include "web/accessible_mirror.h"
#include "web/browser_languages.h"
#include "web/carried_fonts.h"
#include "web/finger_buttons.h"
#include "web/link/page_link.h"
#include "web/page_address.h"
#include "web/page_backdrop.h"
#include "web/screen_keyboard.h"
#include "window/check/check_window.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/main/application_setup.h"
#include "window/main/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

namespace {

// Copy link: the page's address, with the pair of the shown page when there is one.
void addCopyLink(velmora::MainWindow& window) {
    auto* copyLink = new QAction(velmora::translated(velmora::CopyLinkCaption), &window);
    QObject::connect(copyLink, &QAction::triggered, &window, [&window] {
        std::string link = velmora::page_address::withoutQuery();
        if (const auto start = window.shownPageStart()) {
            link += velmora::pageLinkQuery(*start);
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(link));
    });
    window.addTableAction(copyLink);
}

// The language the address names ("?lang=de"), or else the browser's. A name the program does
// not speak is said once, in the browser's console.
QString pageLanguage() {
    const auto asked = velmora::languageFromPageLink(velmora::page_address::query());
    QStringList wanted;
    for (const std::string& language : velmora::browserLanguages()) {
        wanted.append(QString::fromStdString(language));
    }
    const velmora::LanguageChoice choice = velmora::chooseLanguage(
        asked ? std::optional(QString::fromStdString(*asked)) : std::nullopt, wanted);
    if (choice.askedIsUnknown) {
        qWarning("no translation into '%s': the page speaks English",
                 velmora::visibleText(*asked).c_str());
    }
    return choice.language;
}

// A worksheet's link or QR code ("?check=13-4-9592-AC") opens Check yourself at that sheet. Only
// a code that names its page is taken; anything else changes nothing.
void openLinkedCheck(velmora::MainWindow& window) {
    const auto code = velmora::checkCodeFromPageLink(velmora::page_address::query());
    if (!code) {
        return;
    }
    const velmora::Expected<velmora::SheetRecipe> recipe = velmora::readSheetCode(*code);
    if (!recipe || !recipe->first) {
        qWarning("the link's check is not a sheet code: it is left alone");
        return;
    }
    window.action(velmora::WindowAction::Check)->trigger();
    if (auto* check = window.findChild<velmora::CheckWindow*>()) {
        check->showSheet(QString::fromStdString(*code));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    velmora::addCarriedFonts();
    velmora::setUpApplication();
    const velmora::InstalledLanguage language(pageLanguage());
    velmora::screen_keyboard::keepKeyboardInBoxes();
    velmora::ZoomSetting zoomSetting(velmora::saidInProgramLanguage);
    velmora::PageBackdrop page;
    const int chosenZoom = zoomSetting.startZoom(std::nullopt);
    velmora::MainWindow window(chosenZoom, &page);
    QObject::connect(&window, &velmora::MainWindow::zoomChosen,
                     [&zoomSetting](int percent) { zoomSetting.save(percent); });
    addCopyLink(window);
    // Owned by the page; made before a link's page, which it shows as the window does.
    new velmora::AccessibleMirror(window, &page);
    // A link's pair goes only to the pair reader: what it does not take changes nothing.
    if (const auto linked = velmora::pairFromPageLink(velmora::page_address::query())) {
        window.goWith(*linked);
    }
    openLinkedCheck(window);
    page.showAround(window, chosenZoom);
    velmora::FingerButtons fingerButtons(window, &page);
    page.setButtonRow(fingerButtons);
    return QApplication::exec();
}
