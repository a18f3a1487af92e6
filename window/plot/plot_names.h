#pragma once

// The object names of the Plot window's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

// The Plot window: the picture, the bound on the legs, the line naming a point, Save picture.
inline constexpr char PlotWindow[] = "plotWindow";
inline constexpr char PlotDrawing[] = "plotDrawing";
inline constexpr char PlotBoundBox[] = "plotBoundBox";
inline constexpr char PlotStatus[] = "plotStatus";
inline constexpr char PlotSaveButton[] = "plotSaveBtn";
inline constexpr char PlotFamilyChoice[] = "plotFamilyChoice";
inline constexpr char PlotMultiples[] = "plotMultiples";
inline constexpr char PlotFiveParabolas[] = "plotFiveParabolas";
inline constexpr char PlotTones[] = "plotTones";

} // namespace velmora::object_name
