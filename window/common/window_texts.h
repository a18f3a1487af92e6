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

// The About box; %1 is the version.
inline constexpr UiText AboutVersion{QT_TRANSLATE_NOOP("Window", "Version %1")};
inline constexpr UiText AboutSummary{
    QT_TRANSLATE_NOOP("Window", "Lists primitive Pythagorean triples a page at a time.")};
inline constexpr UiText AboutLicence{
    QT_TRANSLATE_NOOP("Window", "Free software under the MIT licence.")};

// The "Find side" dialog, titled by what it finds: a side, or a measure that is not one.
inline constexpr UiText FindSideTitle{QT_TRANSLATE_NOOP("Window", "Find side")};
inline constexpr UiText FindByMeasureTitle{QT_TRANSLATE_NOOP("Window", "Find by measure")};
inline constexpr UiText MeasureChoiceCaption{QT_TRANSLATE_NOOP("Window", "&Find by:")};
inline constexpr UiText SideBoxCaption{QT_TRANSLATE_NOOP("Window", "&Number:")};
inline constexpr UiText SideMatchesName{QT_TRANSLATE_NOOP("Window", "Triples found")};
// The measures in the order of the search's list of them.
inline constexpr std::array<UiText, 6> MeasureChoices = {
    UiText{QT_TRANSLATE_NOOP("Window", "any side")},
    UiText{QT_TRANSLATE_NOOP("Window", "hypotenuse")},
    UiText{QT_TRANSLATE_NOOP("Window", "leg")},
    UiText{QT_TRANSLATE_NOOP("Window", "perimeter")},
    UiText{QT_TRANSLATE_NOOP("Window", "area")},
    UiText{QT_TRANSLATE_NOOP("Window", "inradius")}};
inline constexpr UiText WorkingHeading{QT_TRANSLATE_NOOP("Window", "why")};
// When more are found than the list shows; %1 is how many it shows.
inline constexpr UiText FirstListedNote{QT_TRANSLATE_NOOP("Window", "The first %1 are listed.")};
inline constexpr UiText ShowPageCaption{QT_TRANSLATE_NOOP("Window", "Show &page")};
inline constexpr UiText WithMultiplesCaption{QT_TRANSLATE_NOOP("Window", "with &multiples")};
inline constexpr UiText MultipleOfHeading{QT_TRANSLATE_NOOP("Window", "multiple of")};
inline constexpr UiText PrimitiveMark{QT_TRANSLATE_NOOP("Window", "primitive")};
inline constexpr UiText CloseCaption{QT_TRANSLATE_NOOP("Window", "Close")};
// The Triangle window; %1 and %2 in TriangleRowOf are the row and the page's row count, %1 in
// SavePictureFailed the file.
inline constexpr UiText TriangleTitle{QT_TRANSLATE_NOOP("Window", "Triangle")};
inline constexpr UiText TriangleXCaption{QT_TRANSLATE_NOOP("Window", "&X:")};
inline constexpr UiText TriangleYCaption{QT_TRANSLATE_NOOP("Window", "&Y:")};
inline constexpr UiText ShowPairCaption{QT_TRANSLATE_NOOP("Window", "&Show")};
inline constexpr UiText TriangleRowOf{QT_TRANSLATE_NOOP("Window", "row %1 of %2")};
// What a screen reader hears as Up or Down shows another row: %1 is "row 3 of 34", %2 the
// drawing's description.
inline constexpr UiText TriangleRowNotice{QT_TRANSLATE_NOOP("Window", "%1: %2.")};
// What screen readers call each working, read line by line.
inline constexpr UiText WorkingName{QT_TRANSLATE_NOOP("Window", "Working")};
// What a screen reader reads of the drawing: %1 to %4 are a, b, c and the angle.
inline constexpr UiText TriangleDescription{QT_TRANSLATE_NOOP(
    "Window", "Right triangle with legs a = %1 and b = %2, hypotenuse c = %3, angle %4 degrees "
              "opposite a")};
// Beside the unit circle's line, above its middle; %1 is the slope, "2/3".
inline constexpr UiText SlopeLabel{QT_TRANSLATE_NOOP("Window", "slope %1")};
inline constexpr UiText TriangleDrawingName{QT_TRANSLATE_NOOP("Window", "Triangle drawing")};
// The three views of a pair, as the Triangle window's tabs name them.
inline constexpr UiText TriangleTab{QT_TRANSLATE_NOOP("Window", "&Triangle")};
//: The tab that squares the pair as the complex number x + yi, whose square is a + bi.
inline constexpr UiText GaussianSquareTab{QT_TRANSLATE_NOOP("Window", "S&quaring x + yi")};
inline constexpr UiText UnitCircleTab{QT_TRANSLATE_NOOP("Window", "&Unit circle")};
inline constexpr UiText GaussianSquareName{
    QT_TRANSLATE_NOOP("Window", "The pair and its square in the complex plane")};
inline constexpr UiText UnitCircleName{
    QT_TRANSLATE_NOOP("Window", "The triple's point on the unit circle and the line to it")};
inline constexpr UiText CopyCaption{QT_TRANSLATE_NOOP("Window", "&Copy")};
inline constexpr UiText SavePictureCaption{QT_TRANSLATE_NOOP("Window", "Save &picture...")};
inline constexpr UiText SavePictureTitle{QT_TRANSLATE_NOOP("Window", "Save picture")};
inline constexpr UiText PngPictureFilter{QT_TRANSLATE_NOOP("Window", "PNG picture (*.png)")};
inline constexpr UiText PdfDocumentFilter{QT_TRANSLATE_NOOP("Window", "PDF document (*.pdf)")};
inline constexpr UiText SavePictureFailed{
    QT_TRANSLATE_NOOP("Window", "The picture could not be saved to %1.")};
// The Tree window. In the descriptions %1 and %2 are a pair and its triple, and %3 (the parent's)
// or %1 (a child's, the chosen one's) a move's letter; %1 in TreeLimitNote is the largest x, %1
// and %2 in TreeBeyondTableNote the shown x and the table's largest, %1 to %4 in
// TreeFirstPrimitiveNote the typed pair and the first primitive one from it; %1 and %2 in
// TreeCorrectedNote the pair a typed one was corrected to.
inline constexpr UiText TreeTitle{QT_TRANSLATE_NOOP("Window", "Tree of triples")};
inline constexpr UiText TreeDrawingName{QT_TRANSLATE_NOOP("Window", "Tree of triples")};
inline constexpr UiText TreeParentCaption{QT_TRANSLATE_NOOP("Window", "Pa&rent")};
// A triple typed instead of a pair; %1 in TreeTripleRefused is what the box held.
inline constexpr UiText TreeTripleCaption{QT_TRANSLATE_NOOP("Window", "or a &triple:")};
inline constexpr UiText TreeTripleRefused{QT_TRANSLATE_NOOP(
    "Window", "'%1' is not a primitive triple: type its sides a, b, c, such as 20, 21, 29.")};
inline constexpr UiText TreeRootNote{
    QT_TRANSLATE_NOOP("Window", "(3, 4, 5) is the root: every primitive triple comes from it by "
                                "one path of moves A, B and C.")};
inline constexpr UiText TreeLimitNote{
    QT_TRANSLATE_NOOP("Window", "The tree is shown up to x = %1.")};
inline constexpr UiText TreeBeyondTableNote{QT_TRANSLATE_NOOP(
    "Window", "x = %1 is above %2, where the table's pages end: no page to show.")};
inline constexpr UiText TreeCorrectedNote{
    QT_TRANSLATE_NOOP("Window", "Corrected to (%1, %2), as GO corrects.")};
inline constexpr UiText TreeFirstPrimitiveNote{QT_TRANSLATE_NOOP(
    "Window", "(%1, %2) gives no primitive triple; the first from it is (%3, %4).")};
inline constexpr UiText TreeShownDescription{QT_TRANSLATE_NOOP("Window", "Shown: %1, triple %2.")};
inline constexpr UiText TreeParentDescription{
    QT_TRANSLATE_NOOP("Window", "Parent: %1, triple %2, by move %3.")};
inline constexpr UiText TreeChildDescription{
    QT_TRANSLATE_NOOP("Window", "Child by %1: %2, triple %3.")};
inline constexpr UiText TreeChosenDescription{QT_TRANSLATE_NOOP(
    "Window", "Left and Right choose a child, now %1; Down shows it, Up the parent.")};

// The Check yourself window; %1 and %2 in CheckTally are the right answers and the hidden cells,
// %1 and %2 in CheckCellName a row's number and a column's heading.
inline constexpr UiText CheckTitle{QT_TRANSLATE_NOOP("Window", "Check yourself")};
inline constexpr UiText CheckInstructions{QT_TRANSLATE_NOOP(
    "Window",
    "Type the sheet code your worksheet prints and press Enter: its cells are hidden here. Type "
    "the missing numbers and press Enter: each is checked at once. Nothing is stored or sent.")};
inline constexpr UiText CheckCodeCaption{QT_TRANSLATE_NOOP("Window", "Sheet &code:")};
inline constexpr UiText CheckCellsName{
    QT_TRANSLATE_NOOP("Window", "The page with cells to fill in")};
inline constexpr UiText CheckHiddenCell{QT_TRANSLATE_NOOP("Window", "to fill in")};
inline constexpr UiText CheckCellName{QT_TRANSLATE_NOOP("Window", "Row %1, %2")};
inline constexpr UiText CheckTally{QT_TRANSLATE_NOOP("Window", "%1 of %2 right")};
inline constexpr UiText ShowAnswerCaption{QT_TRANSLATE_NOOP("Window", "Show &answer")};
inline constexpr UiText CheckShownAnswer{QT_TRANSLATE_NOOP("Window", "answer shown")};
inline constexpr UiText CheckNotHidden{
    QT_TRANSLATE_NOOP("Window", "That cell is not one to fill in.")};
inline constexpr UiText CheckNoPage{QT_TRANSLATE_NOOP(
    "Window", "Type the sheet code your worksheet prints, or press GO for a page to check.")};

// Said to a screen reader at once when GO has shown a page: %1 is the message line ("pause...."),
// %2 and %3 the pair the page was started from, %n its rows.
inline constexpr CountedUiText PageShownNotice = QT_TRANSLATE_N_NOOP3(
    "Window", "%1 Page from %2, %3: %n triples", "%1 Page from %2, %3: %n triple");
// Said when the boxes get a pair and no page runs (a pair corrected, reset): %1 is the message
// line, %2 and %3 the pair.
inline constexpr UiText PairNotice{QT_TRANSLATE_NOOP("Window", "%1 X is %2, Y is %3.")};

// The Plot window; %1 to %5 in PlotPointStatus are a, b, c, x and y; in PlotStatus, %n is the
// count of triples and %1 the bound.
inline constexpr UiText PlotTitle{QT_TRANSLATE_NOOP("Window", "Plot")};
inline constexpr UiText PlotDrawingName{
    QT_TRANSLATE_NOOP("Window", "Picture of all primitive triples")};
inline constexpr UiText LegBoundCaption{QT_TRANSLATE_NOOP("Window", "Legs up &to:")};
inline constexpr UiText ShowAllCaption{QT_TRANSLATE_NOOP("Window", "Show &all")};
inline constexpr std::string_view PlotAxisA = "a";
inline constexpr std::string_view PlotAxisB = "b";
inline constexpr CountedUiText PlotStatus = QT_TRANSLATE_N_NOOP3(
    "Window",
    "%n triples with both legs up to %1, each drawn at (a, b) and (b, a). The wheel or + and - "
    "zoom, a drag or the arrow keys move, Home shows all.",
    "%n triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a "
    "drag or the arrow keys move, Home shows all.");
// Said when the bound box is left holding what is not a bound: %1 is what it held, %2 the
// largest bound and %3 the bound kept.
inline constexpr UiText LegBoundRefused{
    QT_TRANSLATE_NOOP("Window", "'%1' is not a bound from 1 to %2: the legs stay up to %3.")};
inline constexpr UiText PlotPointStatus{QT_TRANSLATE_NOOP(
    "Window",
    "a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.")};
// After PlotPointStatus: %1 is the parabola's name, "y = 4: b² = 64(a + 16)".
inline constexpr UiText PlotParabolaStatus{QT_TRANSLATE_NOOP("Window", "On the parabola %1.")};
inline constexpr UiText PlotFamilyCaption{QT_TRANSLATE_NOOP("Window", "Colour &by:")};
inline constexpr std::array<std::string_view, 2> PlotFamilyChoices = {"y", "x"};
inline constexpr UiText PlotMultiplesCaption{QT_TRANSLATE_NOOP("Window", "include &multiples")};
//: Draws the parabolas of the first five families (y = 1 to 5, or x = 2 to 6), each in its colour.
inline constexpr UiText PlotFiveParabolasCaption{QT_TRANSLATE_NOOP("Window", "&five parabolas")};
inline constexpr UiText PlotLegendRepeats{QT_TRANSLATE_NOOP("Window", "11 on: again")};
// The "Save page" dialog; %1 in SavePageFailed is the file.
inline constexpr UiText SavePageTitle{QT_TRANSLATE_NOOP("Window", "Save page")};
inline constexpr UiText LeaveBlankCaption{QT_TRANSLATE_NOOP("Window", "Leave blank:")};
inline constexpr std::array<UiText, 6> BlankColumnCaptions = {
    UiText{QT_TRANSLATE_NOOP("Window", "&x")}, UiText{QT_TRANSLATE_NOOP("Window", "&y")},
    UiText{QT_TRANSLATE_NOOP("Window", "&a")}, UiText{QT_TRANSLATE_NOOP("Window", "&b")},
    UiText{QT_TRANSLATE_NOOP("Window", "&c")}, UiText{QT_TRANSLATE_NOOP("Window", "a&ngle")}};
inline constexpr UiText SavePageHint{QT_TRANSLATE_NOOP(
    "Window",
    "A PDF is a worksheet, with its answers on the second page. Its sheet code makes the same "
    "sheet again, and shows it in Check yourself.")};
inline constexpr UiText RandomCellsCaption{
    QT_TRANSLATE_NOOP("Window", "only one or two of them a row, at &random")};
inline constexpr UiText RowCountCaption{QT_TRANSLATE_NOOP("Window", "R&ows:")};
// A class set: so many sheets, each a version of its own, and the order of their pages. %1 in
// ClassSetRefused is what the box held, %2 the largest set and %3 the number kept.
inline constexpr UiText ClassSetCaption{QT_TRANSLATE_NOOP("Window", "Class se&t:")};
inline constexpr UiText SetOrderCaption{QT_TRANSLATE_NOOP("Window", "Or&der:")};
inline constexpr std::array<UiText, 2> SetOrderChoices = {
    UiText{QT_TRANSLATE_NOOP("Window", "each sheet, then its answers")},
    UiText{QT_TRANSLATE_NOOP("Window", "all sheets, then all answers")}};
inline constexpr UiText ClassSetRefused{QT_TRANSLATE_NOOP(
    "Window", "'%1' is not a number of sheets from 1 to %2: the class set stays %3.")};
// The address of the school's copy of the web page, which the sheet's QR code leads to; %1 in
// CheckSiteRefused is what the box held.
inline constexpr UiText CheckSiteCaption{QT_TRANSLATE_NOOP("Window", "&Web page for the QR code:")};
inline constexpr UiText CheckSiteRefused{QT_TRANSLATE_NOOP(
    "Window", "'%1' is not a web address: type the school's page as https://..., or leave the "
              "box empty for a sheet without a QR code.")};
inline constexpr UiText ShuffleRowsCaption{QT_TRANSLATE_NOOP("Window", "s&huffle rows")};
inline constexpr UiText VersionCaption{QT_TRANSLATE_NOOP("Window", "&Version:")};
// %1 what the Version box held, %2 and %3 the first and last version, %4 the version kept.
inline constexpr UiText VersionRefused{
    QT_TRANSLATE_NOOP("Window", "'%1' is not a version from %2 to %3: the version stays %4.")};
inline constexpr UiText SavePageButtonCaption{QT_TRANSLATE_NOOP("Window", "&Save...")};
inline constexpr UiText CsvFilter{QT_TRANSLATE_NOOP("Window", "CSV for a spreadsheet (*.csv)")};
inline constexpr UiText AnswersCsvFilter{
    QT_TRANSLATE_NOOP("Window", "CSV of the answers for a spreadsheet (*.csv)")};
inline constexpr UiText SaveKindCaption{QT_TRANSLATE_NOOP("Window", "Sav&e as:")};
inline constexpr UiText SavePageFailed{
    QT_TRANSLATE_NOOP("Window", "The page could not be saved to %1.")};
// Shown while the box holds no number in range; %1 is the measure with its article ("a side",
// "an area"), %2 the largest value.
inline constexpr UiText SideRangeHint{QT_TRANSLATE_NOOP("Window", "Type %1 from 1 to %2.")};

} // namespace velmora
