/*
 * Asks the page's navigator object for the preferred languages and copies them, in its order, into
 * plain C++ strings.
 */
#include "web/browser_languages.h"

#include <emscripten/val.h>

namespace velmora {

std::vector<std::string> browserLanguages() {
    const emscripten::val navigator = emscripten::val::global("navigator");
    const emscripten::val languages = navigator["languages"];
    std::vector<std::string> wanted;
    // An array, even an empty one, settles the answer; navigator.language is read only without
    // one.
    if (languages.isArray()) {
        const int count = languages["length"].as<int>();
        for (int index = 0; index < count; ++index) {
            if (languages[index].isString()) {
                wanted.push_back(languages[index].as<std::string>());
            }
        }
    } else if (navigator["language"].isString()) {
        wanted.push_back(navigator["language"].as<std::string>());
    }
    return wanted;
}

} // namespace velmora
