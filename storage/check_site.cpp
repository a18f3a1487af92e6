#include "storage/check_site.h"

#include "storage/settings_store.h"
#include "web/link/page_link.h"

#include <QByteArray>
#include <QUrl>

namespace velmora::check_site {

namespace {

constexpr char SiteGroup[] = "worksheets";
constexpr char SiteName[] = "checkSite";
// Longer than any school's address: what is longer is not one (a QR code has room for ~2,000).
constexpr qsizetype LongestAddress = 500;

} // namespace

std::optional<QString> addressFrom(const QString& typed) {
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > LongestAddress) {
        return std::nullopt;
    }
    QUrl address(trimmed, QUrl::StrictMode);
    const bool web = isWebAddress(address.toString(QUrl::FullyEncoded).toStdString());
    if (!address.isValid() || !web || address.host().isEmpty() || !address.userInfo().isEmpty()) {
        return std::nullopt;
    }
    return address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded);
}

QString kept() {
    if (settings::unusable()) {
        return {};
    }
    // Percent-encoded, since a settings file keeps only some characters as they are.
    const auto held = settings::heldText(SiteGroup, SiteName);
    if (!held || !*held) {
        return {};
    }
    const QString address =
        QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(**held)));
    return addressFrom(address).value_or(QString());
}

bool keep(const QString& address) {
    if (settings::unusable()) {
        return false;
    }
    return settings::keep(SiteGroup, SiteName, address.toUtf8().toPercentEncoding().toStdString())
        .has_value();
}

} // namespace velmora::check_site
