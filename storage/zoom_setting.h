#pragma once

#include "search/expected.h"

#include <optional>
#include <string>
#include <utility>

namespace velmora {

// The zoom chosen with the keys, kept for the next start in the desktop's usual place for
// settings (a file under ~/.config on Linux, the registry on Windows).
//
// A settings file that is not a regular file (a FIFO, which would block the window for ever, a
// socket, a device, a folder) or is larger than any settings file of ours can be is neither read
// nor written: the window opens at 100 % and says so once on standard error.

// The saved zoom, or 100 when none was saved. Settings that cannot be used, or a value that is
// not a percentage from 33 to 300 (a damaged or hand-edited file), fail with one line that says
// so and quotes what the file holds, for standard error; the window then opens at 100.
[[nodiscard]] Expected<int> savedZoom();

// Keeps percent for the next start; fails with one line that says why it could not.
[[nodiscard]] Expected<int> saveZoom(int percent);

// What the window's zoom is read from and kept in for one run of the program.
class ZoomSetting {
public:
    // What it says on standard error, it says with say (in the window's language).
    explicit ZoomSetting(SayPhrase say = englishText) : say_(std::move(say)) {}

    // The zoom the window opens at: --zoom's when it was given (for this start only), else the
    // saved one, or 100 with the complaint on standard error.
    [[nodiscard]] int startZoom(std::optional<int> commandLineZoom) const;

    // Keeps a zoom chosen with the keys; the first failure to keep one is told on standard
    // error, and no later one, so that each key press does not repeat it.
    void save(int percent);

private:
    SayPhrase say_;
    bool toldSaveFailure_ = false;
};

} // namespace velmora
