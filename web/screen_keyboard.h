#pragma once

// On-screen keyboards in the page. Qt types what they send into the focused box through a hidden
// input element of the page; some of them delete by editing that element's text rather than by
// sending a Backspace key, some commit a whole word at once, and Qt 6.4 hears only the last
// character inserted. A browser may also give the canvas the keyboard after a finger's tap, which
// sends the on-screen keyboard away.
namespace velmora::screen_keyboard {

// From now on: a deletion made in Qt's input element reaches the focused control as the key it
// stands for (Backspace for one backwards, Delete for one forwards); a word inserted at once
// arrives whole; and while a box has the window's keyboard, the page's keyboard stays in Qt's
// input element, and goes to the canvas when Qt sends it away.
void keepKeyboardInBoxes();

} // namespace velmora::screen_keyboard
