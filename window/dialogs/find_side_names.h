#pragma once

// The object names of Find side's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

// The "Find side" dialog: its number box, the list of matching triples, the line that counts
// them, and the button that shows the page of the chosen one.
inline constexpr char FindSideDialog[] = "findSideDialog";
inline constexpr char SideBox[] = "sideBox";
inline constexpr char MeasureChoice[] = "measureChoice";
inline constexpr char SideMatches[] = "sideMatches";
inline constexpr char SideSummary[] = "sideSummary";
inline constexpr char ShowPageButton[] = "showPageBtn";
inline constexpr char WithMultiples[] = "withMultiples";

} // namespace velmora::object_name
