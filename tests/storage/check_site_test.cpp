// The school's web page a worksheet's QR code leads to: only an http or https address with a
// host is taken, its query and fragment dropped; anything else, hostile or mistyped, is none.

#include "storage/check_site.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velmora::testing {
namespace {

struct SiteCase {
    std::string name;
    std::string typed;
    std::optional<std::string> address;
};

class CheckSiteAddress : public ::testing::TestWithParam<SiteCase> {};

TEST_P(CheckSiteAddress, IsTakenOnlyAsAWebAddress) {
    const std::optional<QString> address =
        check_site::addressFrom(QString::fromStdString(GetParam().typed));
    EXPECT_EQ(address ? std::optional(address->toStdString()) : std::nullopt, GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CheckSiteAddress,
    ::testing::Values(
        SiteCase{"https_folder", "https://www.school.example/velmora/",
                 "https://www.school.example/velmora/"},
        SiteCase{"http_page", "http://10.0.0.5/velmora/index.html",
                 "http://10.0.0.5/velmora/index.html"},
        SiteCase{"blanks_around", "  https://school.example/  ", "https://school.example/"},
        SiteCase{"query_and_fragment_dropped", "https://school.example/v/?check=1#top",
                 "https://school.example/v/"},
        SiteCase{"a_port", "http://school.example:8080/", "http://school.example:8080/"},
        SiteCase{"blank_in_path_refused", "https://school.example/my class/", std::nullopt},
        SiteCase{"empty", "", std::nullopt},
        SiteCase{"no_scheme", "school.example/velmora", std::nullopt},
        SiteCase{"script", "javascript:alert(1)", std::nullopt},
        SiteCase{"a_file", "file:///etc/passwd", std::nullopt},
        SiteCase{"data", "data:text/html,<b>x</b>", std::nullopt},
        SiteCase{"no_host", "https:///velmora/", std::nullopt},
        SiteCase{"password", "https://teacher:secret@school.example/", std::nullopt},
        SiteCase{"markup", "https://<b>school</b>/", std::nullopt},
        SiteCase{"too_long", "https://school.example/" + std::string(600, 'a'), std::nullopt}),
    [](const ::testing::TestParamInfo<SiteCase>& named) { return named.param.name; });

} // namespace
} // namespace velmora::testing
