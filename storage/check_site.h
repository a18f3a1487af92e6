#pragma once

#include <QString>
#include <optional>

// The address of the school's copy of the web page, to which a worksheet's QR code and link lead
// for its check ("https://www.school.example/velmora/"): a desktop cannot know it, so the teacher
// gives it once and it is kept in the settings for the next start.
namespace velmora::check_site {

// The address as a worksheet's link starts with it: an http or https address with a host, its
// query and fragment dropped (the link adds its own); nothing for anything else.
[[nodiscard]] std::optional<QString> addressFrom(const QString& typed);

// The address kept from an earlier run, or empty when none is kept or it cannot be read.
[[nodiscard]] QString kept();

// Keeps an address (addressFrom's), or forgets it when empty; false when it cannot be kept.
bool keep(const QString& address);

} // namespace velmora::check_site
