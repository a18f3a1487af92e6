#pragma once

#include <string>

// The address the page was opened at, as the browser holds it.
namespace velmora::page_address {

// Its query, "?" and all ("?from=13,4"), or "" when it has none.
[[nodiscard]] std::string query();

// It without its query and fragment: where the page itself lives.
[[nodiscard]] std::string withoutQuery();

} // namespace velmora::page_address
