/*
 * Checks which texts parse as absolute addresses, then how a query parameter is appended to a
 * parsed one. The parsing rows share one body that compares both the returned flag and the
 * contents of the output object.
 */
#include "template/idle/DeepLinkUri.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ParamName.h"

namespace {

using Template::DeepLinkUri;

// The absolute and scheme fields are read only for rows that parse, so refused rows leave them
// empty.
struct ParseRow {
    const char* name;
    std::string text;
    bool parses;
    std::string absolute;
    std::string scheme;
};

class DeepLinkParsing : public ::testing::TestWithParam<ParseRow> {};

TEST_P(DeepLinkParsing, AcceptsOnlyAbsoluteAddresses) {
    DeepLinkUri uri;
    // A known address goes in first, so a refused text that cleared or half-filled the object
    // would be noticed.
    DeepLinkUri::TryParse("kept:unchanged", uri);
    const bool parsed = DeepLinkUri::TryParse(GetParam().text, uri);
    EXPECT_EQ(parsed, GetParam().parses);
    EXPECT_EQ(uri.AbsoluteUri(), GetParam().parses ? GetParam().absolute : "kept:unchanged");
    EXPECT_EQ(uri.Scheme(), GetParam().parses ? GetParam().scheme : "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DeepLinkParsing,
    ::testing::Values(ParseRow{"CustomScheme", "airport://open?x=1", true, "airport://open?x=1", "airport"},
                      ParseRow{"SchemeLowerCased", "AirPort+x.y-z://A", true, "airport+x.y-z://A", "airport+x.y-z"},
                      ParseRow{"Empty", "", false, "", ""}, ParseRow{"NoScheme", "/open", false, "", ""},
                      ParseRow{"SchemeOnly", "airport:", false, "", ""}, ParseRow{"LeadingDigit", "1air://x", false, "", ""},
                      ParseRow{"Space", "airport://a b", false, "", ""}, ParseRow{"ControlCharacter", "airport://a\nb", false, "", ""},
                      ParseRow{"BadSchemeCharacter", "air_port://x", false, "", ""},
                      ParseRow{"TooLong", "airport://" + std::string(DeepLinkUri::MaximumLength, 'a'), false, "", ""}),
    TestSupport::RowName{});

TEST(DeepLinkUri, AppendQueryEscapesTheValueAndKeepsTheFragmentLast) {
    DeepLinkUri uri;
    ASSERT_TRUE(DeepLinkUri::TryParse("airport://open?a=1#frag", uri));
    // The pair goes in front of #frag, and the space, &, = and # are escaped so that the value can
    // neither split the query nor begin a fragment.
    uri.AppendQuery("_p", "x y&z=#");
    EXPECT_EQ(uri.AbsoluteUri(), "airport://open?a=1&_p=x%20y%26z%3D%23#frag");
    EXPECT_EQ(uri.Query(), "?a=1&_p=x%20y%26z%3D%23");
    // A bare ? is an empty query, so the pair follows it without a leading &.
    ASSERT_TRUE(DeepLinkUri::TryParse("airport://open?", uri));
    uri.AppendQuery("_p", "v");
    EXPECT_EQ(uri.AbsoluteUri(), "airport://open?_p=v");
}

} // namespace
