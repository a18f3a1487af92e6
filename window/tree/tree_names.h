#pragma once

// The object names of the Tree window's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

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
inline constexpr char TreeTones[] = "treeTones";

} // namespace velmora::object_name
