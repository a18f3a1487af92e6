#pragma once

#include <QtGlobal>
#include <array>
#include <string_view>

// The texts only the window shows: its title, the captions of its controls, the formula lines,
// menu items and the names screen readers announce. UTF-8. What the search says (the message
// line, the conversion error) is in search/messages.h.
namespace velmora {

// A text shown in the user's language: its English source, which lupdate collects from
// QT_TRANSLATE_NOOP in the context "Window" and translated() (qt_text.h) looks up. The program's
// name, the formulas, the letters that name variables and the logo's lettering stay as they are.
struct UiText {
    const char* source;
};
// A text that says a number (%n): its English of many, which lupdate collects from
// QT_TRANSLATE_N_NOOP3 with each plural form a language has, and of one, the translators'
// comment; translated() (qt_text.h) says it in the form the number takes.
struct CountedUiText {
    const char* many;
    const char* one;
};
inline constexpr char UiTextContext[] = "Window";

// The window's caption, and the caption of the error box.
inline constexpr std::string_view AppTitle = "Velmora";

inline constexpr std::array<std::string_view, 4> FormulaLines = {
    "a\u00b2 + b\u00b2 = c\u00b2",
    "a = x\u00b2 - y\u00b2",
    "b = 2xy",
    "c = x\u00b2 + y\u00b2",
};

inline constexpr std::string_view XBoxCaption = "X";
inline constexpr std::string_view YBoxCaption = "Y";
inline constexpr UiText GoCaption{QT_TRANSLATE_NOOP("Window", "GO")};
inline constexpr UiText ResetCaption{QT_TRANSLATE_NOOP("Window", "reset")};
inline constexpr std::string_view LogoCaption = "software";

// The language the window speaks, as screen readers take it to choose a voice.
//: The BCP 47 tag of this translation's language: de, pt-BR, uk.
inline constexpr UiText LanguageTag{QT_TRANSLATE_NOOP("Window", "en")};

// What screen readers call the logo and the table.
inline constexpr UiText LogoName{QT_TRANSLATE_NOOP("Window", "Velmora software web page")};
inline constexpr UiText TableName{QT_TRANSLATE_NOOP("Window", "Primitive Pythagorean triples")};

// Items of the table's context menu.
inline constexpr UiText CopyPageCaption{QT_TRANSLATE_NOOP("Window", "Copy page")};
inline constexpr UiText PreviousPageCaption{QT_TRANSLATE_NOOP("Window", "Previous page")};
inline constexpr UiText ShowTriangleCaption{QT_TRANSLATE_NOOP("Window", "Show triangle")};
inline constexpr UiText NextPageCaption{QT_TRANSLATE_NOOP("Window", "Next page")};
inline constexpr UiText FindSideCaption{QT_TRANSLATE_NOOP("Window", "Find side...")};
inline constexpr UiText SavePageCaption{QT_TRANSLATE_NOOP("Window", "Save page...")};
inline constexpr UiText PlotCaption{QT_TRANSLATE_NOOP("Window", "Plot...")};
inline constexpr UiText TreeCaption{QT_TRANSLATE_NOOP("Window", "Tree...")};
inline constexpr UiText CheckCaption{QT_TRANSLATE_NOOP("Window", "Check yourself...")};
inline constexpr UiText PresentationCaption{QT_TRANSLATE_NOOP("Window", "Presentation")};
// Presentation's view of the table alone, as large as the screen allows.
inline constexpr UiText TableViewCaption{QT_TRANSLATE_NOOP("Window", "Table view")};
inline constexpr UiText AboutCaption{QT_TRANSLATE_NOOP("Window", "About Velmora")};
// In a web page only: the page's address that opens on the shown page.
inline constexpr UiText CopyLinkCaption{QT_TRANSLATE_NOOP("Window", "Copy link")};

// Said on hover over the table and to screen readers: how its menu opens, and what it opens.
inline constexpr UiText TableMenuHint{QT_TRANSLATE_NOOP(
    "Window", "A right-click, the Menu key or a finger held opens more: the Triangle, the Plot, "
              "the Tree, Check yourself, Save page.")};

// In a web page only: the row of large buttons beside the window, for fingers, each doing what
// the window's action of that name does.
inline constexpr UiText PreviousPageButton{QT_TRANSLATE_NOOP("Window", "Previous page")};
inline constexpr UiText FindSideButton{QT_TRANSLATE_NOOP("Window", "Find side")};
inline constexpr UiText TriangleButton{QT_TRANSLATE_NOOP("Window", "Triangle")};
inline constexpr UiText PlotButton{QT_TRANSLATE_NOOP("Window", "Plot")};
inline constexpr UiText SavePageButton{QT_TRANSLATE_NOOP("Window", "Save page")};
inline constexpr UiText CopyPageButton{QT_TRANSLATE_NOOP("Window", "Copy page")};
inline constexpr UiText ZoomOutButton{QT_TRANSLATE_NOOP("Window", "−")};
inline constexpr UiText ZoomInButton{QT_TRANSLATE_NOOP("Window", "+")};
inline constexpr UiText AboutButton{QT_TRANSLATE_NOOP("Window", "About")};

// Actions of the window that no menu shows; their keys are in the manual and in Help.
inline constexpr UiText QuitCaption{QT_TRANSLATE_NOOP("Window", "Quit")};
inline constexpr UiText HelpCaption{QT_TRANSLATE_NOOP("Window", "Help")};
inline constexpr UiText ZoomInCaption{QT_TRANSLATE_NOOP("Window", "Zoom in")};
inline constexpr UiText ZoomOutCaption{QT_TRANSLATE_NOOP("Window", "Zoom out")};
inline constexpr UiText ZoomResetCaption{QT_TRANSLATE_NOOP("Window", "Actual size")};
inline constexpr UiText LeavePresentationCaption{QT_TRANSLATE_NOOP("Window", "Leave presentation")};
// Puts the keyboard in the table, or takes it back to the control it came from.
inline constexpr UiText GoToTableCaption{QT_TRANSLATE_NOOP("Window", "Go to the table")};

inline constexpr UiText ShowPageCaption{QT_TRANSLATE_NOOP("Window", "Show &page")};
inline constexpr UiText CloseCaption{QT_TRANSLATE_NOOP("Window", "Close")};
// The boxes of a pair and their Show, in the Triangle and the Tree.
inline constexpr UiText TriangleXCaption{QT_TRANSLATE_NOOP("Window", "&X:")};
inline constexpr UiText TriangleYCaption{QT_TRANSLATE_NOOP("Window", "&Y:")};
inline constexpr UiText ShowPairCaption{QT_TRANSLATE_NOOP("Window", "&Show")};
// What the Triangle, the Plot and the Tree share; %1 in SavePictureFailed is the file.
inline constexpr UiText CopyCaption{QT_TRANSLATE_NOOP("Window", "&Copy")};
inline constexpr UiText SavePictureCaption{QT_TRANSLATE_NOOP("Window", "Save &picture...")};
inline constexpr UiText SavePictureTitle{QT_TRANSLATE_NOOP("Window", "Save picture")};
inline constexpr UiText PngPictureFilter{QT_TRANSLATE_NOOP("Window", "PNG picture (*.png)")};
inline constexpr UiText PdfDocumentFilter{QT_TRANSLATE_NOOP("Window", "PDF document (*.pdf)")};
//: Turns on and off the tones that sound each step of a walk through a picture by the keys.
inline constexpr UiText SoundCaption{QT_TRANSLATE_NOOP("Window", "s&ound")};
inline constexpr UiText SavePictureFailed{
    QT_TRANSLATE_NOOP("Window", "The picture could not be saved to %1.")};

// Said to a screen reader at once when GO has shown a page: %1 is the message line ("pause...."),
// %2 and %3 the pair the page was started from, %n its rows.
inline constexpr CountedUiText PageShownNotice = QT_TRANSLATE_N_NOOP3(
    "Window", "%1 Page from %2, %3: %n triples", "%1 Page from %2, %3: %n triple");
// Said when the boxes get a pair and no page runs (a pair corrected, reset): %1 is the message
// line, %2 and %3 the pair.
inline constexpr UiText PairNotice{QT_TRANSLATE_NOOP("Window", "%1 X is %2, Y is %3.")};

// Said by the version box, which every window that takes a version shares: %1 what it held, %2
// and %3 the first and last version, %4 the version kept.
inline constexpr UiText VersionRefused{
    QT_TRANSLATE_NOOP("Window", "'%1' is not a version from %2 to %3: the version stays %4.")};

} // namespace velmora
