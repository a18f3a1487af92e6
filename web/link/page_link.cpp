#include "web/link/page_link.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

namespace {

constexpr std::string_view FromName = "from";
constexpr std::string_view LanguageName = "lang";
constexpr std::string_view CheckName = "check";

// "%2C" as ',' and the like; nothing for a '%' that is not followed by two hex digits.
std::optional<std::string> percentDecoded(std::string_view text) {
    const auto hexValue = [](char digit) -> int {
        if (digit >= '0' && digit <= '9') {
            return digit - '0';
        }
        if (digit >= 'a' && digit <= 'f') {
            return digit - 'a' + 10;
        }
        if (digit >= 'A' && digit <= 'F') {
            return digit - 'A' + 10;
        }
        return -1;
    };
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            decoded += text[at];
            continue;
        }
        // Both digits must lie within the text: "%2" ends too soon and makes the whole value
        // unreadable, not just this character.
        if (at + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexValue(text[at + 1]);
        const int low = hexValue(text[at + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // For "%2C" this is 2 * 16 + 12 = 44, a comma.
        decoded += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return decoded;
}

// The value of the query's first parameter of this name, still %-escaped.
std::optional<std::string_view> firstValueOf(std::string_view query, std::string_view name) {
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    while (!query.empty()) {
        // Without a further '&' end is npos, and substr then takes all that remains.
        const std::size_t end = query.find('&');
        const std::string_view parameter = query.substr(0, end);
        const std::size_t equals = parameter.find('=');
        // Names are compared as written, escapes and all, and a parameter without '=' is passed
        // over. "from=" does match, with an empty value.
        if (equals != std::string_view::npos && parameter.substr(0, equals) == name) {
            return parameter.substr(equals + 1);
        }
        if (end == std::string_view::npos) {
            break;
        }
        query.remove_prefix(end + 1);
    }
    return std::nullopt;
}

// The first value of a parameter, %-decoded; nothing when it is missing, empty or badly escaped.
std::optional<std::string> valueOf(std::string_view query, std::string_view name) {
    const std::optional<std::string_view> escaped = firstValueOf(query, name);
    if (!escaped) {
        return std::nullopt;
    }
    std::optional<std::string> value = percentDecoded(*escaped);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// The pair 3 and 2 becomes "?from=3,2", which pairFromPageLink splits again at the comma.
std::string pageLinkQuery(GeneratorPair pair) {
    // Appended one by one: GCC 12 warns wrongly (-Wrestrict) about a chain of + once inlined.
    std::string query(1, '?');
    query.append(FromName).append(1, '=').append(std::to_string(pair.x)).append(1, ',');
    return query.append(std::to_string(pair.y));
}

std::optional<PairEntry> pairFromPageLink(std::string_view query) {
    const std::optional<std::string_view> escaped = firstValueOf(query, FromName);
    if (!escaped) {
        return std::nullopt;
    }
    const std::optional<std::string> value = percentDecoded(*escaped);
    if (!value) {
        return std::nullopt;
    }
    // Searched for after decoding, so "3%2C2" splits just as "3,2" does. Only the first comma
    // divides; any later one stays in the second part.
    const std::size_t comma = value->find(',');
    if (comma == std::string::npos) {
        return std::nullopt;
    }
    // A view into value, which has to outlive it.
    const std::string_view text = *value;
    const Expected<PairEntry> entry = readPair(text.substr(0, comma), text.substr(comma + 1));
    if (!entry) {
        return std::nullopt;
    }
    return *entry;
}

bool isWebAddress(std::string_view address) {
    const auto startsWith = [address](std::string_view scheme) {
        return address.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), address.begin(), [](char wanted, char is) {
                   return wanted == (is >= 'A' && is <= 'Z' ? char(is - 'A' + 'a') : is);
               });
    };
    return startsWith("http://") || startsWith("https://");
}

std::string checkLinkQuery(std::string_view sheetCode) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string query(1, '?');
    query.append(CheckName).append(1, '=');
    for (const char ch : sheetCode) {
        const bool plain = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') ||
                           (ch >= 'a' && ch <= 'z') || ch == '-';
        if (plain) {
            query += ch;
        } else {
            const auto byte = static_cast<unsigned char>(ch);
            query.append(1, '%').append(1, Hex[byte >> 4U]).append(1, Hex[byte & 0xFU]);
        }
    }
    return query;
}

std::optional<std::string> checkCodeFromPageLink(std::string_view query) {
    return valueOf(query, CheckName);
}

std::optional<std::string> languageFromPageLink(std::string_view query) {
    return valueOf(query, LanguageName);
}

} // namespace velmora
