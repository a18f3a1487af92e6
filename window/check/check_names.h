#pragma once

// The object names of Check yourself's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

// The Check yourself window.
inline constexpr char CheckWindow[] = "checkWindow";
inline constexpr char CheckCodeBox[] = "checkCodeBox";
inline constexpr char CheckSheetTitle[] = "checkSheetTitle";
inline constexpr char CheckCells[] = "checkCells";
inline constexpr char CheckVerdict[] = "checkVerdict";
inline constexpr char CheckTally[] = "checkTally";
inline constexpr char ShowAnswerButton[] = "showAnswerBtn";

} // namespace velmora::object_name
