#pragma once

#include <array>
#include <string_view>

// The texts only the window shows: its title, the captions of its controls, the formula lines,
// menu items and the names screen readers announce. UTF-8. What the search says (the message
// line, the conversion error) is in search/messages.h.
namespace velmora {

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
inline constexpr std::string_view GoCaption = "GO";
inline constexpr std::string_view ResetCaption = "reset";
inline constexpr std::string_view LogoCaption = "software";

// What screen readers call the logo and the table.
inline constexpr std::string_view LogoName = "Velmora software web page";
inline constexpr std::string_view TableName = "Primitive Pythagorean triples";

// Items of the table's context menu.
inline constexpr std::string_view CopyPageCaption = "Copy page";
inline constexpr std::string_view PreviousPageCaption = "Previous page";
inline constexpr std::string_view ShowTriangleCaption = "Show triangle";
inline constexpr std::string_view NextPageCaption = "Next page";
inline constexpr std::string_view FindSideCaption = "Find side...";
inline constexpr std::string_view SavePageCaption = "Save page...";
inline constexpr std::string_view PlotCaption = "Plot...";
inline constexpr std::string_view TreeCaption = "Tree...";
inline constexpr std::string_view CheckCaption = "Check yourself...";
inline constexpr std::string_view PresentationCaption = "Presentation";
inline constexpr std::string_view AboutCaption = "About Velmora";
// In a web page only: the page's address that opens on the shown page.
inline constexpr std::string_view CopyLinkCaption = "Copy link";

// In a web page only: the row of large buttons beside the window, for fingers, each doing what
// the window's action of that name does.
inline constexpr std::string_view PreviousPageButton = "Previous page";
inline constexpr std::string_view FindSideButton = "Find side";
inline constexpr std::string_view TriangleButton = "Triangle";
inline constexpr std::string_view PlotButton = "Plot";
inline constexpr std::string_view SavePageButton = "Save page";
inline constexpr std::string_view CopyPageButton = "Copy page";
inline constexpr std::string_view ZoomOutButton = "−";
inline constexpr std::string_view ZoomInButton = "+";
inline constexpr std::string_view AboutButton = "About";

// Actions of the window that no menu shows; their keys are in the manual.
inline constexpr std::string_view QuitCaption = "Quit";
inline constexpr std::string_view ZoomInCaption = "Zoom in";
inline constexpr std::string_view ZoomOutCaption = "Zoom out";
inline constexpr std::string_view ZoomResetCaption = "Actual size";
inline constexpr std::string_view LeavePresentationCaption = "Leave presentation";

// The About box; %1 is the version.
inline constexpr std::string_view AboutVersion = "Version %1";
inline constexpr std::string_view AboutSummary =
    "Lists primitive Pythagorean triples a page at a time.";
inline constexpr std::string_view AboutLicence = "Free software under the MIT licence.";

// The "Find side" dialog.
inline constexpr std::string_view FindSideTitle = "Find side";
inline constexpr std::string_view MeasureChoiceCaption = "&Find by:";
inline constexpr std::string_view SideBoxCaption = "&Number:";
inline constexpr std::string_view SideMatchesName = "Triples found";
// The measures in the order of the search's list of them.
inline constexpr std::array<std::string_view, 6> MeasureChoices = {
    "any side", "hypotenuse", "leg", "perimeter", "area", "inradius"};
inline constexpr std::string_view WorkingHeading = "why";
// When more are found than the list shows; %1 is how many it shows.
inline constexpr std::string_view FirstListedNote = "The first %1 are listed.";
inline constexpr std::string_view ShowPageCaption = "Show &page";
inline constexpr std::string_view WithMultiplesCaption = "with &multiples";
inline constexpr std::string_view MultipleOfHeading = "multiple of";
inline constexpr std::string_view PrimitiveMark = "primitive";
inline constexpr std::string_view CloseCaption = "Close";
// The Triangle window; %1 and %2 in TriangleRowOf are the row and the page's row count, %1 in
// SavePictureFailed the file.
inline constexpr std::string_view TriangleTitle = "Triangle";
inline constexpr std::string_view TriangleXCaption = "&X:";
inline constexpr std::string_view TriangleYCaption = "&Y:";
inline constexpr std::string_view ShowPairCaption = "&Show";
inline constexpr std::string_view TriangleRowOf = "row %1 of %2";
inline constexpr std::string_view TriangleDrawingName = "Triangle drawing";
// The three views of a pair, as the Triangle window's tabs name them.
inline constexpr std::string_view TriangleTab = "&Triangle";
inline constexpr std::string_view GaussianSquareTab = "&Gaussian square";
inline constexpr std::string_view UnitCircleTab = "&Unit circle";
inline constexpr std::string_view GaussianSquareName =
    "The pair and its square in the complex plane";
inline constexpr std::string_view UnitCircleName =
    "The triple's point on the unit circle and the line to it";
inline constexpr std::string_view CopyCaption = "&Copy";
inline constexpr std::string_view SavePictureCaption = "Save &picture...";
inline constexpr std::string_view SavePictureTitle = "Save picture";
inline constexpr std::string_view PngPictureFilter = "PNG picture (*.png)";
inline constexpr std::string_view PdfDocumentFilter = "PDF document (*.pdf)";
inline constexpr std::string_view SavePictureFailed = "The picture could not be saved to %1.";
// The Tree window. In the descriptions %1 and %2 are a pair and its triple, and %3 (the parent's)
// or %1 (a child's, the chosen one's) a move's letter; %1 in TreeLimitNote is the largest x, %1
// and %2 in TreeBeyondTableNote the shown x and the table's largest, %1 to %4 in
// TreeFirstPrimitiveNote the typed pair and the first primitive one from it; %1 and %2 in
// TreeCorrectedNote the pair a typed one was corrected to.
inline constexpr std::string_view TreeTitle = "Tree of triples";
inline constexpr std::string_view TreeDrawingName = "Tree of triples";
inline constexpr std::string_view TreeParentCaption = "Pa&rent";
inline constexpr std::string_view TreeRootNote =
    "(3, 4, 5) is the root: every primitive triple comes from it by one path of moves A, B and C.";
inline constexpr std::string_view TreeLimitNote = "The tree is shown up to x = %1.";
inline constexpr std::string_view TreeBeyondTableNote =
    "x = %1 is above %2, where the table's pages end: no page to show.";
inline constexpr std::string_view TreeCorrectedNote = "Corrected to (%1, %2), as GO corrects.";
inline constexpr std::string_view TreeFirstPrimitiveNote =
    "(%1, %2) gives no primitive triple; the first from it is (%3, %4).";
inline constexpr std::string_view TreeShownDescription = "Shown: %1, triple %2.";
inline constexpr std::string_view TreeParentDescription = "Parent: %1, triple %2, by move %3.";
inline constexpr std::string_view TreeChildDescription = "Child by %1: %2, triple %3.";
inline constexpr std::string_view TreeChosenDescription =
    "Left and Right choose a child, now %1; Down shows it, Up the parent.";

// The Check yourself window; %1 and %2 in CheckTally are the right answers and the hidden cells,
// %1 and %2 in CheckCellName a row's number and a column's heading.
inline constexpr std::string_view CheckTitle = "Check yourself";
inline constexpr std::string_view CheckInstructions =
    "Type the missing numbers and press Enter: each is checked at once. The same version hides "
    "the same cells as its worksheet. Nothing is stored or sent.";
inline constexpr std::string_view CheckCellsName = "The page with cells to fill in";
inline constexpr std::string_view CheckHiddenCell = "to fill in";
inline constexpr std::string_view CheckCellName = "Row %1, %2";
inline constexpr std::string_view CheckTally = "%1 of %2 right";
inline constexpr std::string_view ShowAnswerCaption = "Show &answer";
inline constexpr std::string_view CheckShownAnswer = "answer shown";
inline constexpr std::string_view CheckNotHidden = "That cell is not one to fill in.";
inline constexpr std::string_view CheckNoPage = "Press GO first: there is no page to check.";

// The Plot window; %1 to %5 in PlotPointStatus are a, b, c, x and y, %1 and %2 in PlotStatus
// the count of triples (other than one: PlotStatusOne) and the bound, which %1 is in
// PlotStatusOne.
inline constexpr std::string_view PlotTitle = "Plot";
inline constexpr std::string_view PlotDrawingName = "Picture of all primitive triples";
inline constexpr std::string_view LegBoundCaption = "Legs up &to:";
inline constexpr std::string_view ShowAllCaption = "Show &all";
inline constexpr std::string_view PlotAxisA = "a";
inline constexpr std::string_view PlotAxisB = "b";
inline constexpr std::string_view PlotStatus =
    "%1 triples with both legs up to %2, each drawn at (a, b) and (b, a). The wheel or + and - "
    "zoom, a drag or the arrow keys move, Home shows all.";
inline constexpr std::string_view PlotStatusOne =
    "1 triple with both legs up to %1, drawn at (a, b) and (b, a). The wheel or + and - zoom, a "
    "drag or the arrow keys move, Home shows all.";
// Said when the bound box is left holding what is not a bound: %1 is what it held, %2 the
// largest bound and %3 the bound kept.
inline constexpr std::string_view LegBoundRefused =
    "'%1' is not a bound from 1 to %2: the legs stay up to %3.";
inline constexpr std::string_view PlotPointStatus =
    "a = %1, b = %2, c = %3 from X = %4, Y = %5: click or press Enter to show its page.";
// After PlotPointStatus: %1 is the parabola's name, "y = 4: b² = 64(a + 16)".
inline constexpr std::string_view PlotParabolaStatus = "On the parabola %1.";
inline constexpr std::string_view PlotFamilyCaption = "Colour &by:";
inline constexpr std::array<std::string_view, 2> PlotFamilyChoices = {"y", "x"};
inline constexpr std::string_view PlotMultiplesCaption = "include &multiples";
inline constexpr std::string_view PlotLegendRepeats = "11 on: again";
// The "Save page" dialog; %1 in SavePageFailed is the file.
inline constexpr std::string_view SavePageTitle = "Save page";
inline constexpr std::string_view LeaveBlankCaption = "Leave blank:";
inline constexpr std::array<std::string_view, 4> BlankColumnCaptions = {"&a", "&b", "&c", "a&ngle"};
inline constexpr std::string_view SavePageHint =
    "A PDF is a worksheet, with its answers on the second page; the same version number makes "
    "the same sheet again.";
inline constexpr std::string_view RandomCellsCaption = "or one or two cells a row at &random";
inline constexpr std::string_view ShuffleRowsCaption = "s&huffle rows";
inline constexpr std::string_view VersionCaption = "&Version:";
inline constexpr std::string_view SavePageButtonCaption = "&Save...";
inline constexpr std::string_view CsvFilter = "CSV for a spreadsheet (*.csv)";
inline constexpr std::string_view SaveKindCaption = "Save &as:";
inline constexpr std::string_view SavePageFailed = "The page could not be saved to %1.";
// Shown while the box holds no number in range; %1 is the measure with its article ("a side",
// "an area"), %2 the largest value.
inline constexpr std::string_view SideRangeHint = "Type %1 from 1 to %2.";

} // namespace velmora
