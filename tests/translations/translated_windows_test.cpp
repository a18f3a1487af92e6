// Every window in every language, and in a pseudo-language that makes every text 40 % longer:
// no text is cut and none overlaps another, the message line holds each message, and each
// window's keyboard letters (Alt+letter) differ. The main window keeps its layout to the pixel at
// every zoom, so its translations must fit; the other windows grow to fit their texts.

#include "search/messages.h"
#include "tests/support/running_program.h"
#include "tests/support/window_test_case.h"
#include "text/translatable.h"
#include "translations/program_language.h"
#include "window/common/object_names.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"
#include "window/dialogs/find_side_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <memory>

using namespace velmora;
using velmora::testing::Program;

namespace {

// Every text of ours, 40 % longer and bracketed, so that what would clip shows at once. The
// places (%1) and keyboard letters (&) are kept.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const QLatin1String name(context);
        if (name != QLatin1String(UiTextContext) && name != QLatin1String(MessagesContext) &&
            name != QLatin1String(HeadingsContext)) {
            return {};
        }
        // The added letters come as words of four, which a wrapping line can break between.
        const QString text = QString::fromUtf8(source);
        const auto longer = static_cast<qsizetype>(std::ceil(0.4 * double(text.size())));
        QString padding;
        for (qsizetype added = 2; added < longer; ++added) {
            padding.append(added % 5 == 1 ? u' ' : u'~');
        }
        return u'[' + text + padding + u']';
    }
    bool isEmpty() const override { return false; }
};

// The language a test row speaks, installed while it lives.
struct SpokenLanguage {
    std::unique_ptr<InstalledLanguage> real;
    std::unique_ptr<PseudoTranslator> pseudo;

    explicit SpokenLanguage(const QString& code) {
        if (code == QLatin1String("pseudo")) {
            pseudo = std::make_unique<PseudoTranslator>();
            QCoreApplication::installTranslator(pseudo.get());
        } else {
            real = std::make_unique<InstalledLanguage>(code);
        }
    }
};

QString described(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 %2 '%3'")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text);
}

// The width a push button's text needs and the width its style gives it.
bool buttonTextFits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString shown = QString(button->text()).remove(u'&');
    return button->fontMetrics().horizontalAdvance(shown) <= contents.width();
}

// What of window's own controls shows its text cut: a label narrower or lower than its text, a
// button or box narrower than its caption, tabs narrower than their captions.
QStringList cutTexts(const QWidget* window) {
    QStringList cut;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window || !widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && !label->text().isEmpty()) {
            const bool fits = label->wordWrap()
                                  ? label->height() >= label->heightForWidth(label->width())
                                  : label->width() >= label->sizeHint().width();
            if (!fits) {
                cut.append(described(label, label->text()));
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            if (!buttonTextFits(button)) {
                cut.append(described(button, button->text()));
            }
        } else if (qobject_cast<const QCheckBox*>(widget) != nullptr ||
                   qobject_cast<const QRadioButton*>(widget) != nullptr ||
                   qobject_cast<const QComboBox*>(widget) != nullptr ||
                   qobject_cast<const QTabBar*>(widget) != nullptr) {
            if (widget->width() < widget->sizeHint().width()) {
                const auto* box = qobject_cast<const QAbstractButton*>(widget);
                cut.append(described(widget, box ? box->text() : QString()));
            }
        }
    }
    return cut;
}

// The keyboard letters (Alt+letter) of window's controls and tabs that are used twice.
QStringList repeatedLetters(const QWidget* window) {
    QStringList captions;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            captions.append(button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                   label && label->buddy() != nullptr) {
            captions.append(label->text());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                captions.append(tabs->tabText(tab));
            }
        }
    }
    QStringList repeated;
    QHash<QKeySequence, QString> firstWith;
    for (const QString& caption : std::as_const(captions)) {
        const QKeySequence letter = QKeySequence::mnemonic(caption);
        if (letter.isEmpty()) {
            continue;
        }
        if (firstWith.contains(letter)) {
            repeated.append(firstWith.value(letter) + QStringLiteral(" and ") + caption);
        } else {
            firstWith.insert(letter, caption);
        }
    }
    return repeated;
}

// The windows the table's menu opens, in the order a test opens them.
constexpr std::array OpenedByMenu = {WindowAction::ShowTriangle, WindowAction::Plot,
                                     WindowAction::Tree,         WindowAction::Check,
                                     WindowAction::FindSide,     WindowAction::SavePage,
                                     WindowAction::TableView,    WindowAction::About};

// Triggers one of the table's actions, found by its name, as its menu item does.
void triggerTableAction(Program& program, WindowAction which) {
    QAction* action = program.form.action(which);
    if (!program.table()->actions().contains(action)) {
        QFAIL(qPrintable(QStringLiteral("no table action ") + action->text()));
    }
    action->trigger();
}

} // namespace

class TranslatedWindowsTest : public velmora::testing::WindowTestCase {
    Q_OBJECT

private slots:
    void mainWindowKeepsItsLayout_data();
    void mainWindowKeepsItsLayout();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();
    void theWindowSpeaksTheLanguage();
    void boxesTellScreenReadersTheirLanguage_data();
    void boxesTellScreenReadersTheirLanguage();
    void findSideSpeaksTheLanguage_data();
    void findSideSpeaksTheLanguage();
};

namespace {

// Each language, and the pseudo-language, which only reports what the fixed layout would cut.
void addLanguageRows(const std::vector<int>& zooms) {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("zoom");
    QStringList languages{QStringLiteral("en")};
    for (const std::string_view language : TranslatedLanguages) {
        languages.append(QString::fromLatin1(language));
    }
    languages.append(QStringLiteral("pseudo"));
    for (const QString& language : std::as_const(languages)) {
        for (const int zoom : zooms) {
            QTest::addRow("%s at %d %%", qPrintable(language), zoom) << language << zoom;
        }
    }
}

} // namespace

void TranslatedWindowsTest::mainWindowKeepsItsLayout_data() {
    addLanguageRows({33, 100, 175, 300});
}

void TranslatedWindowsTest::mainWindowKeepsItsLayout() {
    QFETCH(QString, language);
    QFETCH(int, zoom);
    const SpokenLanguage spoken(language);
    Program program(zoom);
    QStringList problems = cutTexts(&program.form);
    // Each message the line shows, in its font, inside its frame.
    const QLabel* line = program.messageLine();
    const int room = line->contentsRect().width() - 2 * line->margin();
    for (const std::string_view message :
         {StartMessage, PairCorrectedMessage, BusyMessage, PageFullMessage, LimitReachedMessage}) {
        const QString text = translatedCore(MessagesContext, message);
        if (line->fontMetrics().horizontalAdvance(text) > room) {
            problems.append(described(line, text));
        }
    }
    // The fixed controls overlap nothing.
    const QList<QWidget*> placed = program.form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype first = 0; first < placed.size(); ++first) {
        for (qsizetype second = first + 1; second < placed.size(); ++second) {
            if (placed[first]->isVisible() && placed[second]->isVisible() &&
                placed[first]->geometry().intersects(placed[second]->geometry())) {
                problems.append(placed[first]->objectName() + QStringLiteral(" overlaps ") +
                                placed[second]->objectName());
            }
        }
    }
    if (language == QLatin1String("pseudo")) {
        // A translation of these would need shorter words.
        for (const QString& problem : std::as_const(problems)) {
            qInfo("would be cut: %s", qPrintable(problem));
        }
        return;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TranslatedWindowsTest::everyWindowFitsItsTexts_data() {
    addLanguageRows({100});
}

void TranslatedWindowsTest::everyWindowFitsItsTexts() {
    QFETCH(QString, language);
    const SpokenLanguage spoken(language);
    Program program;
    program.clickGo();
    QStringList problems;
    for (const WindowAction which : OpenedByMenu) {
        triggerTableAction(program, which);
        QWidget* opened = QApplication::activePopupWidget();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &program.form && window->isVisible()) {
                opened = window;
            }
        }
        QVERIFY2(opened != nullptr, qPrintable(program.form.action(which)->text()));
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        for (const QString& cut : cutTexts(opened)) {
            problems.append(opened->windowTitle() + QStringLiteral(": ") + cut);
        }
        for (const QString& repeated : repeatedLetters(opened)) {
            problems.append(opened->windowTitle() + QStringLiteral(": the same letter in ") +
                            repeated);
        }
        opened->close();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TranslatedWindowsTest::theWindowSpeaksTheLanguage() {
    // Seen through the controls, as a German user sees it: the buttons, the message line, the
    // heading, the menu and the error box.
    const SpokenLanguage spoken(QStringLiteral("de"));
    Program program;
    QCOMPARE(program.goButton()->text(), QStringLiteral("LOS"));
    QCOMPARE(program.messageLine()->text(), QStringLiteral("Zum Starten LOS drücken"));
    program.clickGo();
    QCOMPARE(program.messageLine()->text(), QStringLiteral("Pause...."));
    QCOMPARE(program.control<QLabel>(object_name::ColumnHeadings[5])->text(),
             QStringLiteral("Winkel"));
    // A screen reader hears the table's heading in German too.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(program.table());
    QCOMPARE(table->tableInterface()->columnDescription(5), QStringLiteral("Winkel"));
    QStringList menu;
    for (const QAction* action : program.table()->actions()) {
        menu.append(action->text());
    }
    QVERIFY2(menu.contains(QStringLiteral("Seite kopieren")), qPrintable(menu.join(u',')));
    // The error box says what was pasted in German, as the window reads it.
    program.pasteInto(program.xBox(), QStringLiteral("12a"));
    const auto seen = velmora::testing::closeMessageBoxDuring([&] { program.clickGo(); });
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text, QStringLiteral("„12a“ ist keine gültige ganze Zahl."));
}

void TranslatedWindowsTest::boxesTellScreenReadersTheirLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const std::string_view language : TranslatedLanguages) {
        QTest::newRow(language.data()) << QString::fromLatin1(language);
    }
}

void TranslatedWindowsTest::boxesTellScreenReadersTheirLanguage() {
    // A screen reader chooses its voice by the text's language attribute, as a BCP 47 tag, over
    // the whole text: a run that ended early would cut what it reads ("1" for 13).
    QFETCH(QString, language);
    const SpokenLanguage spoken(language);
    Program program;
    program.typeInto(program.yBox(), QStringLiteral("13"));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(program.yBox())->textInterface();
    QVERIFY(text != nullptr);
    const QString tag = QString(language).replace(u'_', u'-');
    for (int offset = 0; offset <= 2; ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(offset, &start, &end), QStringLiteral("language:%1;").arg(tag));
        QCOMPARE(start, 0);
        QCOMPARE(end, 2);
    }
}

void TranslatedWindowsTest::findSideSpeaksTheLanguage_data() {
    QTest::addColumn<int>("measure"); // its place in the choice
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("multiples");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("firstWorking");
    // The count takes the measure in the dative after "mit", the denial in the accusative.
    QTest::newRow("perimeter with its reason")
        << 3 << QStringLiteral("31") << false
        << QStringLiteral("kein primitives Tripel hat einen Umfang von 31: ein Umfang 2x(x + y) "
                          "ist gerade")
        << QString();
    QTest::newRow("perimeter with a multiple")
        << 3 << QStringLiteral("90") << true
        << QStringLiteral("2 Tripel mit einem Umfang von 90, Vielfache primitiver Tripel "
                          "eingeschlossen")
        << QStringLiteral("Umfang 2x(x + y) = 90: x(x + y) = 45, wobei x ein Teiler von 45 ist und "
                          "x < x + y < 2x, also x = 5 und y = 4: (9, 40, 41)");
    QTest::newRow("hypotenuse")
        << 1 << QStringLiteral("65") << false
        << QStringLiteral("2 Tripel mit einer Hypotenuse von 65")
        << QStringLiteral("Hypotenuse x\u00b2 + y\u00b2 = 65: 65 = 7\u00b2 + 4\u00b2, also x = 7 "
                          "und y = 4: (33, 56, 65)");
}

void TranslatedWindowsTest::findSideSpeaksTheLanguage() {
    QFETCH(int, measure);
    QFETCH(QString, value);
    QFETCH(bool, multiples);
    QFETCH(QString, summary);
    QFETCH(QString, firstWorking);
    const SpokenLanguage spoken(QStringLiteral("de"));
    Program program;
    triggerTableAction(program, WindowAction::FindSide);
    auto* dialog = program.form.findChild<QDialog*>(object_name::FindSideDialog);
    QVERIFY(dialog != nullptr && QTest::qWaitForWindowActive(dialog));
    auto* choice = dialog->findChild<QComboBox*>(object_name::MeasureChoice);
    choice->setCurrentIndex(measure);
    if (multiples) {
        QTest::mouseClick(dialog->findChild<QCheckBox*>(object_name::WithMultiples),
                          Qt::LeftButton);
    }
    QTest::keyClicks(dialog->findChild<QLineEdit*>(object_name::SideBox), value);
    QCOMPARE(dialog->findChild<QLabel*>(object_name::SideSummary)->text(), summary);
    if (!firstWorking.isEmpty()) {
        const auto* matches = dialog->findChild<QTableWidget*>(object_name::SideMatches);
        QCOMPARE(matches->item(0, matches->columnCount() - 1)->text(), firstWorking);
    }
}

QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
