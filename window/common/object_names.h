#pragma once

#include <array>

// The object names of the main window's controls, and of what the windows share. Tests, the
// benchmarks, the screenshot tool and assistive tools find the controls by them, so they never
// change; use these constants rather than writing a name out. Each other window's are in its
// folder (window/plot/plot_names.h, ...).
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

// The table's menu (Copy page, Find side..., About Velmora).
inline constexpr char TableMenu[] = "tableMenu";
// What a window says to screen readers at once (a notification, out of sight).
inline constexpr char ScreenReaderNotice[] = "screenReaderNotice";

} // namespace velmora::object_name
