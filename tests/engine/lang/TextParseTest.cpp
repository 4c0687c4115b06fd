// Parsing as C#'s TryParse does in the invariant culture, with the NumberStyles the caller gives.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Text::NumberStyles;

// double.Parse's default: Float | AllowThousands.
constexpr NumberStyles DoubleDefault = NumberStyles::Float | NumberStyles::AllowThousands;
// No sign flag is included, which is why "-1" is refused in the hexadecimal rows while surrounding
// blanks are accepted.
constexpr NumberStyles HexNumber =
    NumberStyles::AllowLeadingWhite | NumberStyles::AllowTrailingWhite | NumberStyles::AllowHexSpecifier;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// The text is a string_view and not a char pointer because one row contains a null byte, which
// would cut a C string short.
struct DoubleParseCase {
    std::string_view text;
    NumberStyles styles;
    std::optional<double> expected; // nullopt: must fail
};

// Group separators are not checked for position: "1,5" and "1,,5," both read as 15. They must
// follow a digit and may not come after the point, so ",5" and "1.2,5" fail. A sign must touch its
// digits, and only one may be given: "(12)" is -12, but "(-12)" fails.
TEST(TextParse, DoubleTable) {
    // A number out of range is not a failure. "1e400" reads as Infinity and "1e-400" as 0, both
    // with a true result, even when the exponent itself has fourteen digits. The rows near the
    // limits test rounding: 2e-324 is less than half of the smallest subnormal, about 4.94e-324,
    // and becomes 0. Leading zeros do not use up precision.
    const std::vector<DoubleParseCase> cases = {
        {"1,5", DoubleDefault, 15.0},
        {"1,,5,", DoubleDefault, 15.0},
        {",5", DoubleDefault, std::nullopt},
        {"1,234.5", DoubleDefault, 1234.5},
        {"1,234.5", NumberStyles::Float, std::nullopt},
        {"1.2,5", DoubleDefault, std::nullopt},
        {" -12 ", DoubleDefault, -12.0},
        {"\t+12\n", DoubleDefault, 12.0},
        {"- 12", DoubleDefault, std::nullopt},
        {"12x", DoubleDefault, std::nullopt},
        {"", DoubleDefault, std::nullopt},
        {"   ", DoubleDefault, std::nullopt},
        {".", DoubleDefault, std::nullopt},
        {"5.", DoubleDefault, 5.0},
        {".5", DoubleDefault, 0.5},
        {"0.1", DoubleDefault, 0.1},
        {"1.5e3", DoubleDefault, 1500.0},
        {"1.5E+3", DoubleDefault, 1500.0},
        {"15e-1", DoubleDefault, 1.5},
        {"1e", DoubleDefault, std::nullopt},
        {"1e+", DoubleDefault, std::nullopt},
        {"1e3", NumberStyles::Number, std::nullopt},
        {"1e400", DoubleDefault, Infinity},
        {"-1e400", DoubleDefault, -Infinity},
        {"1e-400", DoubleDefault, 0.0},
        {"1e99999999999999", DoubleDefault, Infinity},
        {"1.7976931348623157E+308", DoubleDefault, std::numeric_limits<double>::max()},
        {"1.7976931348623159E+308", DoubleDefault, Infinity},
        {"4.9406564584124654E-324", DoubleDefault, std::numeric_limits<double>::denorm_min()},
        {"2e-324", DoubleDefault, 0.0},
        {"000000000000000000000000000000000000000001.5", DoubleDefault, 1.5},
        {"(12)", NumberStyles::Any, -12.0},
        {"(12)", DoubleDefault, std::nullopt},
        {"(-12)", NumberStyles::Any, std::nullopt},
        {"12-", NumberStyles::Any, -12.0},
        {"\xC2\xA4" "5", NumberStyles::Any, 5.0},
        {"0x10", DoubleDefault, std::nullopt},
        {" 12", NumberStyles::None, std::nullopt},
        {"-12", NumberStyles::None, std::nullopt},
        {"12", NumberStyles::None, 12.0},
        {std::string_view("1\0", 2), DoubleDefault, 1.0}, // trailing NULs end the text, as in C#
        {"Infinity", DoubleDefault, Infinity},
        {"infinity", DoubleDefault, Infinity},
        {"-Infinity", DoubleDefault, -Infinity},
        {"+Infinity", DoubleDefault, Infinity},
        {" \xE2\x88\x9E ", DoubleDefault, Infinity},
        {"-\xE2\x88\x9E", DoubleDefault, -Infinity},
        {"Infinity", NumberStyles::None, Infinity}, // the symbols ignore the styles, as in C#
        {"Infinityx", DoubleDefault, std::nullopt},
        {"Inf", DoubleDefault, std::nullopt},
    };
    for (const auto& c : cases) {
        // Starts at a value that no row expects, so an output left unwritten is noticed.
        double value = 123;
        const bool parsed = Engine::Text::TryParseDouble(c.text, c.styles, value);
        if (!c.expected) {
            EXPECT_FALSE(parsed) << '"' << c.text << '"';
            // A failed parse must still overwrite the output, with zero.
            EXPECT_EQ(value, 0.0) << '"' << c.text << '"';
        } else {
            EXPECT_TRUE(parsed) << '"' << c.text << '"';
            // Exact equality is intended: the parser has to find the nearest double, and
            // infinities compare equal to themselves.
            EXPECT_EQ(value, *c.expected) << '"' << c.text << '"';
        }
    }
}

TEST(TextParse, DoubleNaNAndSignedZero) {
    // NaN is unequal to itself, so it cannot go through the table's EXPECT_EQ and is checked with
    // isnan. Case is ignored, and a sign in front is accepted.
    for (std::string_view text : {"NaN", "nan", " NaN ", "-NaN", "+nan"}) {
        double value = 0;
        EXPECT_TRUE(Engine::Text::TryParseDouble(text, DoubleDefault, value)) << text;
        EXPECT_TRUE(std::isnan(value)) << text;
    }
    double zero = 1;
    ASSERT_TRUE(Engine::Text::TryParseDouble("-0", DoubleDefault, zero));
    EXPECT_EQ(zero, 0.0);
    // Negative zero equals 0.0, so the comparison above passes for either sign and only signbit
    // shows that the minus was kept.
    EXPECT_TRUE(std::signbit(zero));
    ASSERT_TRUE(Engine::Text::TryParseDouble("-0.000e5", DoubleDefault, zero));
    EXPECT_TRUE(std::signbit(zero));
}

TEST(TextParse, FloatRoundsOnceFromTheDecimalText) {
    float value = 0;
    ASSERT_TRUE(Engine::Text::TryParseFloat("0.1", DoubleDefault, value));
    EXPECT_EQ(value, 0.1f);
    // Just above the midpoint between 1 and the next float: a detour through double would land
    // exactly on the midpoint and round down to 1.
    ASSERT_TRUE(Engine::Text::TryParseFloat("1.00000005960464477539062501", DoubleDefault, value));
    // The expected value is the next float after 1, that is 1 + 2^-23.
    EXPECT_EQ(value, 1.00000012f);
    // The halfway point between the largest float and 2^128 is about 3.40282357e38. This text lies
    // above it and so rounds to infinity, although it differs from the largest float only in the
    // eighth digit.
    ASSERT_TRUE(Engine::Text::TryParseFloat("3.4028236e38", DoubleDefault, value));
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(Engine::Text::TryParseFloat("1e39", DoubleDefault, value));
    EXPECT_EQ(value, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(Engine::Text::TryParseFloat("-Infinity", DoubleDefault, value));
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
    // Less than half of the smallest subnormal float, about 1.4e-45, so it reads as zero and still
    // counts as parsed.
    ASSERT_TRUE(Engine::Text::TryParseFloat("1e-46", DoubleDefault, value));
    EXPECT_EQ(value, 0.0f);
    // The suffix of a C++ or C# literal is not part of the number and makes the text invalid.
    EXPECT_FALSE(Engine::Text::TryParseFloat("1.5f", DoubleDefault, value));
}

struct IntegerParseCase {
    std::string_view text;
    NumberStyles styles;
    std::optional<std::int64_t> expected;
};

TEST(TextParse, Int32Table) {
    // Hexadecimal digits are read as a bit pattern, so "FFFFFFFF" is -1 and "0000000080000000" the
    // smallest value. Leading zeros are free, but "1FFFFFFFF" needs 33 bits and fails. In decimal
    // the negative side reaches one further than the positive.
    const std::vector<IntegerParseCase> cases = {
        {" -12 ", NumberStyles::Integer, -12},
        {"+5", NumberStyles::Integer, 5},
        {"12x", NumberStyles::Integer, std::nullopt},
        {"", NumberStyles::Integer, std::nullopt},
        {" ", NumberStyles::Integer, std::nullopt},
        {"-", NumberStyles::Integer, std::nullopt},
        {"2147483647", NumberStyles::Integer, 2147483647},
        {"2147483648", NumberStyles::Integer, std::nullopt},
        {"-2147483648", NumberStyles::Integer, -2147483648LL},
        {"-2147483649", NumberStyles::Integer, std::nullopt},
        {"99999999999999999999999", NumberStyles::Integer, std::nullopt},
        {"00000000000000000000012", NumberStyles::Integer, 12},
        {"-0", NumberStyles::Integer, 0},
        {"1,5", NumberStyles::Number, 15},
        {"1,5", NumberStyles::Integer, std::nullopt},
        {"12.0", NumberStyles::Number, 12},
        {"12.00", NumberStyles::Number, 12},
        {"12.5", NumberStyles::Number, std::nullopt},
        {"12.0", NumberStyles::Integer, std::nullopt},
        {"1e3", NumberStyles::Float, 1000},
        {"1.5e1", NumberStyles::Float, 15},
        {"1.55e1", NumberStyles::Float, std::nullopt},
        {"(5)", NumberStyles::Any, -5},
        {"5-", NumberStyles::Any, -5},
        {"FF", HexNumber, 255},
        {" ff ", HexNumber, 255},
        {"FFFFFFFF", HexNumber, -1},
        {"0000000080000000", HexNumber, -2147483648LL},
        {"1FFFFFFFF", HexNumber, std::nullopt},
        {"0x10", HexNumber, std::nullopt},
        {"-1", HexNumber, std::nullopt},
        {"", HexNumber, std::nullopt},
    };
    for (const auto& c : cases) {
        std::int32_t value = 123;
        const bool parsed = Engine::Text::TryParseInt32(c.text, c.styles, value);
        EXPECT_EQ(parsed, c.expected.has_value()) << '"' << c.text << '"';
        // A row without an expected value must leave 0 in the output, not the 123 it started with.
        EXPECT_EQ(value, c.expected.value_or(0)) << '"' << c.text << '"';
    }
}

TEST(TextParse, Int64AndUInt64Limits) {
    std::int64_t signedValue = 0;
    EXPECT_TRUE(Engine::Text::TryParseInt64("9223372036854775807", NumberStyles::Integer, signedValue));
    EXPECT_EQ(signedValue, std::numeric_limits<std::int64_t>::max());
    EXPECT_TRUE(Engine::Text::TryParseInt64("-9223372036854775808", NumberStyles::Integer, signedValue));
    EXPECT_EQ(signedValue, std::numeric_limits<std::int64_t>::min());
    // One past each end of the range. These must be refused and not wrap round to the other sign.
    EXPECT_FALSE(Engine::Text::TryParseInt64("9223372036854775808", NumberStyles::Integer, signedValue));
    EXPECT_FALSE(Engine::Text::TryParseInt64("-9223372036854775809", NumberStyles::Integer, signedValue));
    EXPECT_TRUE(Engine::Text::TryParseInt64("FFFFFFFFFFFFFFFF", HexNumber, signedValue));
    EXPECT_EQ(signedValue, -1);

    std::uint64_t unsignedValue = 0;
    EXPECT_TRUE(Engine::Text::TryParseUInt64("18446744073709551615", NumberStyles::Integer, unsignedValue));
    EXPECT_EQ(unsignedValue, std::numeric_limits<std::uint64_t>::max());
    // This is 2^64, one more than the largest value.
    EXPECT_FALSE(Engine::Text::TryParseUInt64("18446744073709551616", NumberStyles::Integer, unsignedValue));
    // A minus sign is not refused as such: "-1" has no unsigned value, but "-0" below has one and
    // is accepted.
    EXPECT_FALSE(Engine::Text::TryParseUInt64("-1", NumberStyles::Integer, unsignedValue));
    EXPECT_TRUE(Engine::Text::TryParseUInt64("-0", NumberStyles::Integer, unsignedValue));
    EXPECT_EQ(unsignedValue, 0u);
    EXPECT_TRUE(Engine::Text::TryParseUInt64("1,000", NumberStyles::Number, unsignedValue));
    EXPECT_EQ(unsignedValue, 1000u);
}

TEST(TextParse, InvalidStylesThrowArgumentException) {
    double d = 0;
    // A bad combination of styles is an error of the caller and throws, though the text "1" is
    // valid. Returning false would make it look like bad input.
    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { Engine::Text::TryParseDouble("1", NumberStyles::Float | NumberStyles::AllowHexSpecifier, d); },
        "The number style AllowHexSpecifier is not supported on floating point data types.", "style");
    std::int32_t i = 0;
    // The hexadecimal flag goes together with the white-space flags, as in HexNumber, but not with
    // the sign flag that Integer brings.
    EXPECT_THROW(Engine::Text::TryParseInt32("1", NumberStyles::Integer | NumberStyles::AllowHexSpecifier, i),
                 Engine::ArgumentException);
    // The cast forces in a style value that must be refused whatever the text is.
    EXPECT_THROW(Engine::Text::TryParseInt32("1", static_cast<NumberStyles>(2048), i), Engine::ArgumentException);
}

TEST(TextParse, DefaultTextsReadBack) {
    // Values on both sides of the switch to exponent form, since the parser must accept each shape
    // that ToString writes.
    const std::vector<double> values = {0.1, -1.5e-7, 1e20, 123456789012345680.0, 5e-324, -0.0};
    for (double value : values) {
        double parsed = 1;
        ASSERT_TRUE(Engine::Text::TryParseDouble(Engine::Text::ToString(value), DoubleDefault, parsed));
        EXPECT_EQ(parsed, value);
        // Needed for -0.0, which the comparison above cannot tell from 0.0.
        EXPECT_EQ(std::signbit(parsed), std::signbit(value));
    }
    std::int64_t integer = 0;
    // "N0" writes "-1,234,567", so the Number styles are needed; Integer refuses the separators.
    ASSERT_TRUE(Engine::Text::TryParseInt64(Engine::Text::Format(std::int64_t{-1234567}, "N0"), NumberStyles::Number, integer));
    EXPECT_EQ(integer, -1234567);
}

} // namespace
