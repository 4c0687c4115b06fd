/*
 * Checks the Base64 wrapper in both directions, bytes to text and text to bytes, against fixed
 * vectors, sliced runs of bytes and malformed input. The value keeps its text exactly as given and
 * decodes it only in ToBytes, so a bad string is refused at decoding and not when the value is
 * made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/utilities/Base64String.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::Base64String;
using Bytes = std::vector<std::uint8_t>;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// RFC 4648 test vectors.
TEST(Base64String, EncodesAndDecodesTheStandardVectors) {
    struct Row {
        const char* plain;
        const char* encoded;
    };
    for (const Row row : {Row{"", ""}, Row{"f", "Zg=="}, Row{"fo", "Zm8="}, Row{"foo", "Zm9v"}, Row{"foob", "Zm9vYg=="},
                          Row{"fooba", "Zm9vYmE="}, Row{"foobar", "Zm9vYmFy"}}) {
        const Base64String encoded = Base64String::FromBytes(Of(row.plain));
        EXPECT_EQ(encoded.ToString(), row.encoded);
        EXPECT_EQ(Base64String::FromString(row.encoded).ToBytes(), Of(row.plain)) << row.encoded;
    }
}

TEST(Base64String, EveryByteValueSurvivesARoundTrip) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
    // 37 leaves a remainder of 1 when divided by 3, so the lengths 0, 37, 74 and onwards cycle
    // through no padding, two padding characters and one.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const Bytes part(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        const Base64String text = Base64String::FromBytes(part);
        EXPECT_EQ(text.text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(text.ToBytes(), part) << length;
    }
    // The bits 11111011 11111111 regroup as 62, 63 and 60, which reaches both symbols of the
    // alphabet that are not letters or digits.
    EXPECT_EQ(Base64String::FromBytes({0xFB, 0xFF}).text, "+/8=");
}

TEST(Base64String, FromStringKeepsTheTextAndWhiteSpaceIsSkippedWhenDecoding) {
    EXPECT_EQ(Base64String::FromString("not base64!").ToString(), "not base64!");
    EXPECT_EQ(Base64String::FromString(" Zm9v\r\nYmFy\t").ToBytes(), Of("foobar"));
}

TEST(Base64String, TextThatIsNotBase64IsAFormatError) {
    // Among these are a length that is no multiple of four, padding that is too long, leading or
    // followed by more text, and the '-' and '_' of the URL-safe alphabet, which this decoder does
    // not accept.
    for (const char* text : {"Zm9", "Zm9v!A==", "Z===", "=Zm9", "Zg==Zg==", "Zg=a", "Zm-v", "Zm_v"}) {
        SCOPED_TRACE(text);
        TestSupport::ExpectThrows<Engine::FormatException>(
            [&] { static_cast<void>(Base64String::FromString(text).ToBytes()); },
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
            "characters, or an illegal character among the padding characters.");
    }
}

} // namespace
