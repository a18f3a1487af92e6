/*
 * Reads the browser's location object anew on each call.
 */
#include "web/page_address.h"

#include <emscripten/val.h>

namespace velmora::page_address {

std::string query() {
    return emscripten::val::global("location")["search"].as<std::string>();
}

std::string withoutQuery() {
    const emscripten::val location = emscripten::val::global("location");
    // The pathname brings the slash that the origin lacks at its end.
    return location["origin"].as<std::string>() + location["pathname"].as<std::string>();
}

} // namespace velmora::page_address
