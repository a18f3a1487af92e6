#pragma once

// The object names of the Triangle window's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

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

} // namespace velmora::object_name
