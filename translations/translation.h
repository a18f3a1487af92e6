#pragma once

#include "text/translatable.h"

#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QTranslator;

namespace velmora {

// The program's translation into one language, looked up directly rather than installed in an
// application: for what the command line says, before there is one. English, or a language
// without a file, gives every text as it stands.
class Translation {
public:
    explicit Translation(const QString& language = {});
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;
    ~Translation();

    // A text marked translatable() (or QT_TRANSLATE_NOOP) in context.
    [[nodiscard]] QString text(const char* context, std::string_view source) const;
    // A phrase filled in this language, as UTF-8.
    [[nodiscard]] std::string said(const Phrase& phrase) const;

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace velmora
