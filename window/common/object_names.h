#pragma once

#include <array>

// The object names of the main window's controls. Tests, the benchmarks, the screenshot tool and
// assistive tools find the controls by them, so they never change; use these constants rather
// than writing a name out.
namespace velmora::object_name {

inline constexpr char Window[] = "Form1";
inline constexpr char Table[] = "PaintBox1";
inline constexpr char XBox[] = "xedit";
inline constexpr char YBox[] = "Yedit";
inline constexpr char GoButton[] = "goBtn";
inline constexpr char ResetButton[] = "resetBTn";
inline constexpr char MessageLine[] = "msglabel";
inline constexpr char Logo[] = "Image1";
inline constexpr char LogoCaption[] = "Label13";
inline constexpr char XCaption[] = "Label1";
inline constexpr char YCaption[] = "Label7";
// The four formula lines, top to bottom.
inline constexpr std::array<const char*, 4> FormulaLines{"Label8", "Label9", "Label10", "Label11"};
// The headings above the table's six columns, left to right.
inline constexpr std::array<const char*, 6> ColumnHeadings{"Label2", "Label3", "Label4",
                                                           "Label5", "Label6", "Label12"};

// The button that closes a window beside the main one, where it is not a dialog's Close.
inline constexpr char CloseButton[] = "closeButton";

// The table's menu (Copy page, Find side..., About Velmora) and the About box.
inline constexpr char TableMenu[] = "tableMenu";
inline constexpr char AboutDialog[] = "aboutDialog";
// What a window says to screen readers at once (a notification, out of sight).
inline constexpr char ScreenReaderNotice[] = "screenReaderNotice";

// The "Find side" dialog: its number box, the list of matching triples, the line that counts
// them, and the button that shows the page of the chosen one.
inline constexpr char FindSideDialog[] = "findSideDialog";
inline constexpr char SideBox[] = "sideBox";
inline constexpr char MeasureChoice[] = "measureChoice";
inline constexpr char SideMatches[] = "sideMatches";
inline constexpr char SideSummary[] = "sideSummary";
inline constexpr char ShowPageButton[] = "showPageBtn";
inline constexpr char WithMultiples[] = "withMultiples";

// The Triangle window.
inline constexpr char TriangleWindow[] = "triangleWindow";
inline constexpr char TriangleDrawing[] = "triangleDrawing";
inline constexpr char TriangleWorking[] = "triangleWorking";
inline constexpr char TriangleXBox[] = "triangleXBox";
inline constexpr char TriangleYBox[] = "triangleYBox";
inline constexpr char TriangleShowButton[] = "triangleShowBtn";
inline constexpr char TrianglePosition[] = "trianglePosition";
inline constexpr char TriangleCopyButton[] = "triangleCopyBtn";
inline constexpr char TriangleSaveButton[] = "triangleSaveBtn";
inline constexpr char TriangleViews[] = "triangleViews";
inline constexpr char GaussianSquareDrawing[] = "gaussianSquareDrawing";
inline constexpr char GaussianSquareWorking[] = "gaussianSquareWorking";
inline constexpr char UnitCircleDrawing[] = "unitCircleDrawing";
inline constexpr char UnitCircleWorking[] = "unitCircleWorking";

// The Tree window.
inline constexpr char TreeWindow[] = "treeWindow";
inline constexpr char TreeDrawing[] = "treeDrawing";
inline constexpr char TreeXBox[] = "treeXBox";
inline constexpr char TreeYBox[] = "treeYBox";
inline constexpr char TreeShowButton[] = "treeShowBtn";
inline constexpr char TreeTripleBox[] = "treeTripleBox";
inline constexpr char TreePath[] = "treePath";
inline constexpr char TreeWorking[] = "treeWorking";
inline constexpr char TreeNote[] = "treeNote";
inline constexpr char TreeParentButton[] = "treeParentBtn";
inline constexpr char TreeShowPageButton[] = "treeShowPageBtn";

// The Check yourself window.
inline constexpr char CheckWindow[] = "checkWindow";
inline constexpr char CheckCodeBox[] = "checkCodeBox";
inline constexpr char CheckSheetTitle[] = "checkSheetTitle";
inline constexpr char CheckCells[] = "checkCells";
inline constexpr char CheckVerdict[] = "checkVerdict";
inline constexpr char CheckTally[] = "checkTally";
inline constexpr char ShowAnswerButton[] = "showAnswerBtn";

// The Plot window: the picture, the bound on the legs, the line naming a point, Save picture.
inline constexpr char PlotWindow[] = "plotWindow";
inline constexpr char PlotDrawing[] = "plotDrawing";
inline constexpr char PlotBoundBox[] = "plotBoundBox";
inline constexpr char PlotStatus[] = "plotStatus";
inline constexpr char PlotSaveButton[] = "plotSaveBtn";
inline constexpr char PlotFamilyChoice[] = "plotFamilyChoice";
inline constexpr char PlotMultiples[] = "plotMultiples";
inline constexpr char PlotFiveParabolas[] = "plotFiveParabolas";

// The "Save page" dialog: the boxes that leave x, y, a, b, c and angle blank, and its Save button.
inline constexpr char SavePageDialog[] = "savePageDialog";
inline constexpr std::array<const char*, 6> BlankColumnBoxes = {"blankX", "blankY", "blankA",
                                                                "blankB", "blankC", "blankAngle"};
inline constexpr char SavePageButton[] = "savePageBtn";
inline constexpr char SavePageKind[] = "savePageKind";
inline constexpr char RandomCellsBox[] = "randomCells";
inline constexpr char ShuffleRowsBox[] = "shuffleRows";
inline constexpr char VersionBox[] = "versionBox";
inline constexpr char RowCountChoice[] = "rowCountChoice";
inline constexpr char SheetCodeLine[] = "sheetCodeLine";
inline constexpr char CheckSiteBox[] = "checkSiteBox";
inline constexpr char ClassSetBox[] = "classSetBox";
inline constexpr char SetOrderChoice[] = "setOrderChoice";
inline constexpr char SavePageHint[] = "savePageHint";

} // namespace velmora::object_name
