/*
 * Checks how a mail link is built and handed to the URL launcher. An address is trimmed and
 * validated, then escaped lightly so that it stays readable, while subject and body are escaped in
 * full. Tables of named rows cover the address rules, and the SendEmail tests run the whole path
 * and read the link from the launcher's list of opened URLs. That list is static, so it is reset
 * before and after those tests.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/UrlLauncher.h"
#include "framework/services/sharing/EmailHelper.h"
#include "support/ParamName.h"

namespace {

using Kestrune::Helper::EmailHelper;

// One case of the address table. The field trimmed is what the address must be after the call, for
// refused addresses too, since ValidateAddress changes its argument.
struct AddressRow {
    std::string name;
    std::string address;
    bool valid;
    std::string trimmed;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in place of its
// raw bytes.
void PrintTo(const AddressRow& row, std::ostream* out) { *out << row.name; }

class ValidateAddress : public ::testing::TestWithParam<AddressRow> {};

TEST_P(ValidateAddress, TrimsSpacesAndChecksTheAtSignAndTheEnd) {
    // A copy is needed because ValidateAddress trims in place and the parameter is const.
    std::string address = GetParam().address;
    EXPECT_EQ(EmailHelper::ValidateAddress(address), GetParam().valid);
    EXPECT_EQ(address, GetParam().trimmed);
}

// Spaces are trimmed even when the address is then refused, so three spaces end up as an empty
// string. Tabs are not trimmed and do not make the address invalid.
INSTANTIATE_TEST_SUITE_P(Table, ValidateAddress,
                         ::testing::Values(AddressRow{"Plain", "pilot@example.com", true, "pilot@example.com"},
                                           AddressRow{"SpacesAround", "  pilot@example.com ", true, "pilot@example.com"},
                                           AddressRow{"Empty", "", false, ""}, AddressRow{"OnlySpaces", "   ", false, ""},
                                           AddressRow{"StartsWithAt", "@example.com", false, "@example.com"},
                                           AddressRow{"EndsWithAt", "pilot@", false, "pilot@"},
                                           AddressRow{"EndsWithFullStop", "pilot@example.", false, "pilot@example."},
                                           AddressRow{"NoAt", "pilot.example.com", false, "pilot.example.com"},
                                           AddressRow{"TabsStay", "\tpilot@example.com\t", true, "\tpilot@example.com\t"}),
                         TestSupport::RowName{});

struct EscapeRow {
    std::string name;
    std::string address;
    std::string escaped;
};

void PrintTo(const EscapeRow& row, std::ostream* out) { *out << row.name; }

class MailAddressEscaping : public ::testing::TestWithParam<EscapeRow> {};

// The address stands before the link's own question mark, so a raw ?, & or # in it would be read
// as part of the link's structure. The characters @, = and + are left as they are.
TEST_P(MailAddressEscaping, EncodesWhatWouldEndOrChangeTheLink) {
    EXPECT_EQ(EmailHelper::EscapeAddress(GetParam().address), GetParam().escaped);
}

// A percent sign is encoded too, so "a%41" becomes "a%2541" and decodes to the typed text, not to
// "aA". The literal in the Controls row is split because \x7f would otherwise take the following c
// as a hex digit. The Nul row gives its length, 15, so that the string does not end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Table, MailAddressEscaping,
    ::testing::Values(EscapeRow{"PlainStays", "first.last+tag@example.com", "first.last+tag@example.com"},
                      EscapeRow{"QuestionMark", "a?cc=x@example.com", "a%3Fcc=x@example.com"},
                      EscapeRow{"Ampersand", "a&body=x@example.com", "a%26body=x@example.com"},
                      EscapeRow{"Hash", "a#b@example.com", "a%23b@example.com"}, EscapeRow{"Percent", "a%41@example.com", "a%2541@example.com"},
                      EscapeRow{"InnerSpace", "a b@example.com", "a%20b@example.com"},
                      EscapeRow{"Controls", std::string("a\tb\r\n\x7f") + "c@example.com", "a%09b%0D%0A%7Fc@example.com"},
                      EscapeRow{"Nul", std::string("a\0b@example.com", 15), "a%00b@example.com"},
                      EscapeRow{"Utf8Stays", "m\xc3\xbcller@example.com", "m\xc3\xbcller@example.com"}),
    TestSupport::RowName{});

class SendEmail : public ::testing::Test {
protected:
    void SetUp() override { Engine::UrlLauncher::ResetToDefaults(); }
    void TearDown() override { Engine::UrlLauncher::ResetToDefaults(); }
};

TEST_F(SendEmail, OpensTheMailLinkWithSubjectAndBodyEscaped) {
    // The spaces around the address are gone from the link, while those in subject and body become
    // %20.
    EXPECT_TRUE(EmailHelper::SendEmail(" crew@example.com ", "Boarding pass", "Gate 4 & 5: 100% ready+?"));
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls(),
              std::vector<std::string>{"mailto:crew@example.com?subject=Boarding%20pass&body=Gate%204%20%26%205%3A%20100%25%20ready%2B%3F"});
}

TEST_F(SendEmail, AnAddressCannotAddPartsToTheLink) {
    // This text passes validation, as it has an @ inside and ends in neither an @ nor a full stop.
    // Escaping is what keeps the bcc part inside the address: the one raw question mark left is
    // the link's own.
    EXPECT_TRUE(EmailHelper::SendEmail("victim@example.com?bcc=spy@example.com&body=x", "s", "b"));
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls(),
              std::vector<std::string>{"mailto:victim@example.com%3Fbcc=spy@example.com%26body=x?subject=s&body=b"});
}

TEST_F(SendEmail, RefusesAnInvalidAddressAndOpensNothing) {
    EXPECT_FALSE(EmailHelper::SendEmail("nobody", "s", "b"));
    EXPECT_FALSE(EmailHelper::SendEmail("", "s", "b"));
    EXPECT_TRUE(Engine::UrlLauncher::OpenedUrls().empty());
}

// Text is escaped more strictly than an address: EscapeAddress leaves a plus and UTF-8 bytes
// alone, while here the plus becomes %2B and the two bytes of é become %C3%A9.
TEST(EmailHelperEscapeText, WritesSpacesAsPercentTwentyAndKeepsAPlusEncoded) {
    EXPECT_EQ(EmailHelper::EscapeText("two words"), "two%20words");
    EXPECT_EQ(EmailHelper::EscapeText("a+b"), "a%2Bb");
    EXPECT_EQ(EmailHelper::EscapeText("\xc3\xa9t\xc3\xa9"), "%C3%A9t%C3%A9");
    EXPECT_EQ(EmailHelper::EscapeText("line\nnext"), "line%0Anext");
}

} // namespace
