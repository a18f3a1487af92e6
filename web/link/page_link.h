#pragma once

#include "search/generator_pair.h"
#include "search/pair_entry.h"

#include <optional>
#include <string>
#include <string_view>

// A link to a page: the query part of an address that carries the pair a page starts from, as in
// "?from=13,4", so that a teacher can hand the class the page on the screen.
namespace velmora {

// The query that starts a page at pair.
[[nodiscard]] std::string pageLinkQuery(GeneratorPair pair);

// The pair a query's first "from" carries, read as GO reads the two boxes (so a pair out of range
// comes back corrected); nothing when the query holds no "from", or its value is not two whole
// numbers around one comma. The query may start with '?'; its other parameters are left alone,
// and %-escapes are decoded.
[[nodiscard]] std::optional<PairEntry> pairFromPageLink(std::string_view query);

// Whether an address is a web page's, http:// or https:// in any case: the only addresses the
// program makes a link of, since nothing else may run from a link.
[[nodiscard]] bool isWebAddress(std::string_view address);

// The query that opens Check yourself at the sheet a code names ("?check=13-4-9592-AC"): what a
// worksheet's QR code and link carry. Characters other than letters, digits and '-' %-escaped.
[[nodiscard]] std::string checkLinkQuery(std::string_view sheetCode);

// The value of a query's first "check", %-decoded; nothing without one, or when its value is
// empty or not %-escaped properly. Whether it is a sheet's code is left to the caller to judge.
[[nodiscard]] std::optional<std::string> checkCodeFromPageLink(std::string_view query);

// The language a query's first "lang" names ("?lang=de"), %-decoded; nothing without one, or when
// its value is empty or not %-escaped properly. What it names is left to the caller to judge.
[[nodiscard]] std::optional<std::string> languageFromPageLink(std::string_view query);

} // namespace velmora
