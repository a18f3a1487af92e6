#pragma once

// On-screen keyboards in the page. Qt types what they send into the focused box through a hidden
// input element of the page; some of them delete by editing that element's text rather than by
// sending a Backspace key, and Qt 6.4 hears only what they insert.
namespace velmora::screen_keyboard {

// From now on, a deletion made in Qt's input element reaches the focused control as the key it
// stands for: Backspace for one backwards, Delete for one forwards.
void forwardDeletions();

} // namespace velmora::screen_keyboard
