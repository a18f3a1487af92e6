#include "search/messages.h"

#include "text/visible_text.h"

namespace velmora {

Phrase conversionError(std::string_view boxText) {
    return Phrase{MessagesContext,
                  translatable("Messages", "'%1' is not a valid integer value."),
                  {visibleText(boxText)}};
}

} // namespace velmora
