#pragma once

#include <array>

// The object names of Save page's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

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
