/*
 * Repairs the text in place and then accepts it: surrogates without a partner go, and the cursor
 * steps back for each one removed before it.
 */
#include "window/main/whole_characters.h"

#include <algorithm>

namespace velmora {

QValidator::State WholeCharacters::validate(QString& input, int& position) const {
    for (qsizetype index = 0; index < input.size();) {
        const QChar unit = input[index];
        const bool pairStartsHere =
            unit.isHighSurrogate() && index + 1 < input.size() && input[index + 1].isLowSurrogate();
        if (pairStartsHere) {
            index += 2;
        } else if (unit.isSurrogate()) {
            // index stays put, as the next unit slides into its place.
            input.remove(index, 1);
            if (position > index) {
                --position;
            }
        } else {
            ++index;
        }
    }
    position = std::min(position, static_cast<int>(input.size()));
    return Acceptable;
}

} // namespace velmora
