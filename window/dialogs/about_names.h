#pragma once

// The object names of the About box's controls, which tests and assistive tools find them by.
namespace velmora::object_name {

// The About box.
inline constexpr char AboutDialog[] = "aboutDialog";

} // namespace velmora::object_name
