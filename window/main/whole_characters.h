#pragma once

#include <QValidator>

namespace velmora {

// Keeps a box's text to whole characters. The boxes' length limit counts UTF-16 units, so a paste
// that fills a box can end in half of a character outside the Basic Multilingual Plane (an emoji,
// say); this drops such halves, so that the paste is cut before the character it could not hold.
class WholeCharacters : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace velmora
