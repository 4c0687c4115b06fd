// Expected texts are those of .NET Core 3.0+ in the invariant culture. Decisions pinned here:
// - Fixed digit counts ("F", "N", "E", "P", "Gn") round half away from zero on the exact binary
//   value: 0.125 is exactly representable and gives "0.13", 1.005 is 1.00499999999999989... and
//   gives "1.00".
// - A negative value that rounds to zero keeps its sign ("-0.00"), and -0.0 writes "-0": since
//   .NET Core 3.0 the sign of a floating-point zero is kept; integers never show "-0".
// - Custom formats ("0.00") see only 15 (double) or 7 (float) significant digits first and then
//   round that text half up, as .NET does, so 1.005 gives "1.01" there.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::Text::Format;
using Engine::Text::ToString;

// The expected texts can stay plain char pointers because Format returns a string object, so
// EXPECT_EQ compares contents and not addresses.
struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

// The value is 64 bits wide, so a negative number in hexadecimal shows sixteen digits here.
// Narrower types have their own test, because the width of the argument changes that text.
struct IntegerCase {
    std::int64_t value;
    const char* format;
    const char* expected;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(TextFormat, DoubleDefaultIsShortestRoundTripWithCSharpExponentRule) {
    // The rows pin the shortest digits that read back as the same double. 0.1 + 0.2 is a different
    // double from 0.3 and needs 17 digits, while denorm_min needs only "5" although its exact
    // value starts 4.94. 123456789012345680.0 has 18 integer digits and so takes the exponent
    // form, whose exponent has at least two digits ("E-07").
    const std::vector<DoubleCase> cases = {
        {0.0, "", "0"},
        {-0.0, "", "-0"},
        {1.0, "", "1"},
        {-1.5, "", "-1.5"},
        {0.1, "", "0.1"},
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1.0 / 3.0, "", "0.3333333333333333"},
        {-60.0, "", "-60"},
        {123.456, "", "123.456"},
        {1e14, "", "100000000000000"},
        {1e15, "", "1000000000000000"},
        {123456789012345.6, "", "123456789012345.6"},
        {9007199254740992.0, "", "9007199254740992"},
        {123456789012345680.0, "", "1.2345678901234568E+17"},
        {0.00012345, "", "0.00012345"},
        {1.5e-7, "", "1.5E-07"},
        {-2.5e-300, "", "-2.5E-300"},
        {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "", "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "", "NaN"},
        {Infinity, "", "Infinity"},
        {-Infinity, "", "-Infinity"},
        // "R", "G" and "G0" are the default; lower case gives a lower-case exponent.
        {1e20, "R", "1E+20"},
        {1e20, "r", "1e+20"},
        {0.1, "G", "0.1"},
        {0.1, "G0", "0.1"},
        {1e-05, "g", "1e-05"},
    };
    // EXPECT and not ASSERT, so one wrong row does not hide the rows after it. The streamed value
    // and format identify the row, which has no name of its own.
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
    EXPECT_EQ(ToString(1e20), "1E+20");
    EXPECT_EQ(ToString(-0.0), "-0");
}

// Exponent form once the decimal scale S passes max(digit count, 17) for doubles, max(digit count, 9)
// for floats, or falls below -3.
TEST(TextFormat, DefaultSwitchesToExponentFormAtTheRoundTripScale) {
    // The rows come in pairs around each switch. 1e16 has scale 17 and stays plain, 1e17 has scale
    // 18 and gets an exponent; 0.0001 has scale -3 and stays plain, 0.00001 has scale -4.
    // 12345678901234567.0 lies above 2^53, where doubles are 2 apart, so the text ends in 8.
    const std::vector<DoubleCase> doubles = {
        {1e16, "", "10000000000000000"},
        {-1e16, "", "-10000000000000000"},
        {1e17, "", "1E+17"},
        {-1e17, "", "-1E+17"},
        {12345678901234567.0, "", "12345678901234568"},
        {1.2345678901234567e18, "", "1.2345678901234568E+18"},
        {1e20, "", "1E+20"},
        {0.0001, "", "0.0001"},
        {-0.0001, "", "-0.0001"},
        {0.00001, "", "1E-05"},
        {-0.00001, "", "-1E-05"},
        {0.00012345678901234567, "", "0.00012345678901234567"},
        {0.000012345678901234567, "", "1.2345678901234568E-05"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value;
        // ToString is a second way to the same text and must switch at the same scales as Format
        // with an empty format.
        EXPECT_EQ(ToString(c.value), c.expected) << c.value;
    }
    // For floats the upper switch lies between 1e8f (scale 9) and 1e9f (scale 10). 123456789.0f is
    // stored as 123456792, its shortest digits are 12345679, and a zero fills the last place,
    // which gives "123456790" and not the stored integer.
    const std::vector<FloatCase> floats = {
        {1e8f, "", "100000000"},
        {-1e8f, "", "-100000000"},
        {123456789.0f, "", "123456790"},
        {-123456789.0f, "", "-123456790"},
        {1e9f, "", "1E+09"},
        {-1e9f, "", "-1E+09"},
        {1.2345678e9f, "", "1.2345678E+09"},
        {0.0001f, "", "0.0001"},
        {-0.0001f, "", "-0.0001"},
        {0.00001f, "", "1E-05"},
        {-0.00001f, "", "-1E-05"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value;
        EXPECT_EQ(ToString(c.value), c.expected) << c.value;
    }
    // Naming the default format explicitly must not move the switch; only the case of the letter
    // carries over to the exponent.
    EXPECT_EQ(Format(1e17, "R"), "1E+17");
    EXPECT_EQ(Format(1e16, "G"), "10000000000000000");
    EXPECT_EQ(Format(1e9f, "r"), "1e+09");
}

TEST(TextFormat, FloatUsesItsOwnShortestDigits) {
    // A float must be given the digits that tell it from its neighbouring floats. Widened to
    // double first, 1.0f / 3.0f would print 0.3333333432674408 in place of "0.33333334". "G9" and
    // "F10" ask for more digits than that and therefore show the stored value's own tail.
    const std::vector<FloatCase> cases = {
        {0.1f, "", "0.1"},
        {0.3f, "", "0.3"},
        {1.1f, "", "1.1"},
        {1.0f / 3.0f, "", "0.33333334"},
        {1234567.0f, "", "1234567"},
        {16777216.0f, "", "16777216"},
        {1e7f, "", "10000000"},
        {1e-5f, "", "1E-05"},
        {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
        {-0.0f, "", "-0"},
        {std::numeric_limits<float>::infinity(), "", "Infinity"},
        {0.1f, "R", "0.1"},
        // Fixed digits round the float's exact value: 1.45f is 1.4500000476..., 1.45 is 1.4499999999...
        {1.45f, "F1", "1.5"},
        {0.5f, "F0", "1"},
        {0.1f, "G9", "0.100000001"},
        {0.1f, "F10", "0.1000000015"},
        // Custom formats see 7 significant digits of a float.
        {0.1f, "0.000000000", "0.100000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
    EXPECT_EQ(ToString(0.1f), "0.1");
    // The counterpart of the 1.45f row: the same literal as a double lies just under the tie and
    // goes down.
    EXPECT_EQ(Format(1.45, "F1"), "1.4");
}

TEST(TextFormat, SignificantDigitsRoundHalfAwayFromZero) {
    // With "Gn" the exponent form starts once the scale passes n: 1234.5 has scale 4, so "G3"
    // gives "1.23E+03". Rounding comes before that decision: 99.5 under "G2" becomes 100, whose
    // scale 3 exceeds 2, hence "1E+02". Trailing zeros are dropped, so 1.0 under "G5" is "1".
    const std::vector<DoubleCase> cases = {
        {0.1, "G17", "0.10000000000000001"},
        {0.3, "G17", "0.29999999999999999"},
        {1e20, "G17", "1E+20"},
        {123456789.0, "G17", "123456789"},
        {1234.5, "G3", "1.23E+03"},
        {1234.5, "g3", "1.23e+03"},
        {0.0001234, "G3", "0.000123"},
        {0.00001234, "G3", "1.23E-05"},
        {100.0, "G2", "1E+02"},
        {1.0, "G5", "1"},
        {2.5, "G1", "3"},
        {-2.5, "G1", "-3"},
        {0.125, "G2", "0.13"},
        {99.5, "G2", "1E+02"},
        {15.0, "G1", "2E+01"},
        {25.0, "G1", "3E+01"},
        {-0.0, "G3", "-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
}

TEST(TextFormat, G17RoundTripsEveryDouble) {
    // Seventeen significant digits are enough to identify a double. The list includes the largest
    // finite value, the smallest subnormal and fractions that have no finite binary form.
    const std::vector<double> values = {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 5e-324, 1.7976931348623157e308,
                                        123456.789e10, -9.87654321e-7, 4.35, 0.3};
    for (double value : values) {
        double parsed = 0;
        // Float styles suffice because "G17" writes a sign, a point and an exponent but no group
        // separators. ASSERT stops here on a refused text, as comparing the parsed number would
        // then say nothing.
        ASSERT_TRUE(Engine::Text::TryParseDouble(Format(value, "G17"), Engine::Text::NumberStyles::Float, parsed));
        EXPECT_EQ(parsed, value) << Format(value, "G17");
    }
}

TEST(TextFormat, FixedAndNumberRoundHalfAwayFromZeroOnTheExactValue) {
    // Decimal literals that look like ties often are not: 2.675 is stored as 2.67499999... and
    // goes down, while 0.375 is exact and goes up. A carry may lengthen the number, so 9.9951
    // becomes "10.00" and 999.5 under "N0" becomes "1,000" with a separator that was not needed
    // before. Without a count, "F" and "N" write two decimals.
    const std::vector<DoubleCase> cases = {
        {0.125, "F2", "0.13"},
        {0.375, "F2", "0.38"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.5, "F0", "2"},
        {0.5, "F0", "1"},
        {1.005, "F2", "1.00"},
        {2.675, "F2", "2.67"},
        {1234.5678, "F", "1234.57"},
        {1234.5678, "f1", "1234.6"},
        {0.1, "F20", "0.10000000000000000555"},
        {1e20, "F0", "100000000000000000000"},
        {1e-10, "F3", "0.000"},
        {-0.001, "F2", "-0.00"},
        {-0.0, "F1", "-0.0"},
        {0.0, "F3", "0.000"},
        {9.995, "F2", "9.99"},
        {9.9951, "F2", "10.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234.5, "N", "1,234.50"},
        {-1234.5, "N1", "-1,234.5"},
        {999.5, "N0", "1,000"},
        {123.0, "n0", "123"},
        {0.5, "N0", "1"},
        {-0.4, "N0", "-0"},
        {1e21, "N0", "1,000,000,000,000,000,000,000"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-Infinity, "N2", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
}

TEST(TextFormat, ExponentPercentAndCurrency) {
    // "E" without a count writes six decimals, and the exponent has at least three digits. "P"
    // multiplies by 100 before it rounds: 0.125 is 12.5 and under "P0" becomes "13 %". The
    // currency literals are split in two because a hexadecimal escape takes in every hex digit
    // that follows, so the "1" after \xA4 would otherwise become part of it.
    const std::vector<DoubleCase> cases = {
        {1234.5, "E2", "1.23E+003"},
        {1234.5, "E", "1.234500E+003"},
        {0.0, "E2", "0.00E+000"},
        {-0.000123, "e3", "-1.230e-004"},
        {1.5, "E0", "2E+000"},
        {1e-300, "E1", "1.0E-300"},
        {1.25, "E1", "1.3E+000"},
        {0.125, "P1", "12.5 %"},
        {0.125, "P0", "13 %"},
        {0.5, "P", "50.00 %"},
        {-0.1234, "P2", "-12.34 %"},
        {12.5, "P0", "1,250 %"},
        {1234.5, "C", "\xC2\xA4" "1,234.50"},
        {-1234.5, "C1", "(\xC2\xA4" "1,234.5)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
}

// Up to three sections separated by semicolons serve positive, negative and zero values. The
// negative section writes no minus of its own, so -1.5 gives "(1.5)". The section for zero also
// takes a value that rounds to zero, as -0.001 does with one decimal; with a single section the
// same value keeps its minus.
TEST(TextFormat, CustomFormats) {
    // A comma after the last digit placeholder divides by 1000: 1234567890 becomes 1234567.89 and
    // then "1,234,568". The percent sign multiplies by 100 and the per mille sign, three bytes in
    // UTF-8, by 1000. "E+00" writes the plus sign, "E0" only a minus. Quotes and backslashes turn
    // a placeholder into text, and the "e" in "Value: 0" stays text because no exponent digits
    // follow it.
    const std::vector<DoubleCase> cases = {
        {5.0, "00", "05"},
        {123.0, "00", "123"},
        {1.5, "0.00", "1.50"},
        {1234567.0, "#,##0", "1,234,567"},
        {1234567890.0, "#,##0,", "1,234,568"},
        {0.5, "0", "1"},
        {1.005, "0.00", "1.01"}, // 15 digits "1.00500000000000" rounded again, as .NET does
        {-1.5, "0.0;(0.0)", "(1.5)"},
        {0.0, "0.0;(0.0);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {1234.0, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0E0", "1.2E-4"},
        {0.256, "0.0%", "25.6%"},
        {0.0256, "0.0\xE2\x80\xB0", "25.6\xE2\x80\xB0"},
        {1.5, "0.###", "1.5"},
        {1.0, "0.###", "1"},
        {0.5, "#.##", ".5"},
        {0.0, "#", ""},
        {-0.001, "0.00", "-0.00"},
        {-0.0, "0", "-0"},
        {5.0, "'#'0", "#5"},
        {5.0, "\\#0", "#5"},
        {42.0, "Value: 0", "Value: 42"},
        {-42.0, "0", "-42"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
}

TEST(TextFormat, Integers) {
    // The count in "D" covers digits only, so -5 under "D2" is "-05". The smallest 64-bit value
    // has a magnitude of 2^63, which no signed 64-bit integer can hold, so its text cannot come
    // from simply negating it. Formats with fewer digits than the number round in decimal: 1235
    // under "E2" is a true tie, 1.235, and gives "1.24E+003".
    const std::vector<IntegerCase> cases = {
        {0, "", "0"},
        {-5, "", "-5"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {-5, "D2", "-05"},
        {42, "D", "42"},
        {123, "D5", "00123"},
        {7, "d3", "007"},
        {1234, "N0", "1,234"},
        {1234, "N1", "1,234.0"},
        {-1234567, "N", "-1,234,567.00"},
        {1234, "F", "1234.00"},
        {1234, "F0", "1234"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {123, "G", "123"},
        {123, "G2", "1.2E+02"},
        {12345678, "G5", "1.2346E+07"},
        {1234, "E2", "1.23E+003"},
        {1235, "E2", "1.24E+003"},
        {1, "P0", "100 %"},
        {5, "C", "\xC2\xA4" "5.00"},
        {1234567, "#,##0", "1,234,567"},
        {-12, "0000", "-0012"},
        {-5, "00", "-05"},
        {0, "#", ""},
        {0, "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.format), c.expected) << c.value << " \"" << c.format << '"';
    }
    // These values do not fit the signed field of the table. A detour through a signed 64-bit
    // integer would turn the largest one into -1.
    EXPECT_EQ(ToString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Format(std::numeric_limits<std::uint64_t>::max(), "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(ToString(-7), "-7");
}

TEST(TextFormat, NarrowNegativeIntegersShowTheirOwnWidthInHexadecimal) {
    // The digit count follows the type that the caller passes, which is why the arguments are
    // built with explicit types. Widened first, the 8-bit -2 would print sixteen digits and not
    // "fe". The count after "X" is a minimum and cuts nothing off.
    EXPECT_EQ(Format(std::int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(Format(std::int16_t{-1}, "X4"), "FFFF");
    EXPECT_EQ(Format(std::int8_t{-2}, "x"), "fe");
    EXPECT_EQ(Format(std::int32_t{-1}, "D3"), "-001");
    // Above the largest signed 32-bit value, so the argument must be treated as unsigned; its
    // digits fill the eight places exactly.
    EXPECT_EQ(Format(std::uint32_t{4000000000u}, "X"), "EE6B2800");
}

TEST(TextFormat, InvalidSpecifierThrows) {
    // "D" and "X" are valid for integers only. "K5" has the shape of a standard format, a letter
    // and a count, so it is refused as an unknown specifier and not written out as custom text.
    const std::vector<std::string_view> doubleFormats = {"Q", "D2", "X", "K5"};
    for (std::string_view format : doubleFormats) {
        // The check itself runs inside a shared helper, so the trace is what names the failing
        // format.
        SCOPED_TRACE(format);
        TestSupport::ExpectThrows<Engine::FormatException>(
            [&] { Format(1.5, format); },
            "Format specifier was invalid.");
    }
    // "R" and "r" are accepted for floating-point values but refused for integers.
    const std::vector<std::string_view> integerFormats = {"Q", "R", "r", "Z3"};
    for (std::string_view format : integerFormats) {
        EXPECT_THROW(Format(std::int64_t{5}, format), Engine::FormatException) << format;
    }
    // Infinities and NaN never look at the format.
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "Q"), "NaN");
}

// A slow reference: the exact decimal expansion (to_chars with 1100 fractional digits is exact for
// every double) rounded half away from zero by hand, against the fast path with tie detection.
std::string ExactExpansion(double value) {
    // The largest double has 309 integer digits, so at most 309 + 1 + 1100 = 1410 characters are
    // written and the buffer holds them.
    std::array<char, 1500> buffer;
    // The sign is taken off here and put back by the callers, so their digit arithmetic sees only
    // digits and the point.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, 1100);
    // to_chars writes no terminating null, so the end has to come from the returned pointer.
    return std::string(buffer.data(), result.ptr);
}

/// Adds one unit in the last place of a string of decimal digits; true when it grew a digit.
bool IncrementDigits(std::string& digits) {
    // The carry moves left through nines: "129" becomes "130" and the loop ends at the 2.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    // Reached only when each digit was a nine: "999" is "000" by now and becomes "1000". The
    // caller needs the true result, since the decimal point has moved.
    digits.insert(digits.begin(), '1');
    return true;
}

std::string ReferenceFixed(double value, int decimals) {
    const std::string exact = ExactExpansion(value);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, static_cast<std::size_t>(decimals));
    // One digit decides: 5 or more means at least half, and half goes away from zero, so the
    // digits behind it cannot change the result. The index requires decimals to stay below the
    // 1100 fractional digits of the expansion.
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') IncrementDigits(digits);
    // Measured after the carry, so that a new leading digit lands before the point. 9.75 with one
    // decimal takes "97", becomes "98" and keeps one integer digit; 9.96875 takes "99", becomes
    // "100" and has two, which gives "10.0".
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    // signbit and not a comparison with zero, so a negative value that rounds to zero still gets
    // its minus.
    std::string text = std::signbit(value) ? "-" : "";
    text += digits.substr(0, integerLength);
    if (decimals > 0) text += "." + digits.substr(integerLength);
    return text;
}

std::string ReferenceExponent(double value, int decimals) {
    std::string exact = ExactExpansion(value);
    const std::size_t point = exact.find('.');
    const std::string all = exact.substr(0, point) + exact.substr(point + 1);
    // The value must not be zero, as there would be no first significant digit to find.
    const std::size_t first = all.find_first_not_of('0');
    // The power of ten of the first significant digit. For 1234.5 the point is at 4 and the first
    // digit at 0, giving 3; for 0.00123 they are at 1 and 3, giving -3.
    int exponent = static_cast<int>(point) - static_cast<int>(first) - 1;
    std::string digits = all.substr(first, static_cast<std::size_t>(decimals) + 1);
    // When the carry adds a digit, the last zero goes and the exponent rises. 999.75 with one
    // decimal takes "99", the next digit 9 rounds it to "100", and "10" with exponent 3 remains:
    // "1.0E+003". The && makes sure that digits are incremented only when rounding up.
    if (all[first + static_cast<std::size_t>(decimals) + 1] >= '5' && IncrementDigits(digits)) {
        digits.pop_back();
        ++exponent;
    }
    std::string text = std::signbit(value) ? "-" : "";
    text += digits.substr(0, 1);
    if (decimals > 0) text += "." + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    // Pads the exponent to three digits, so 5 becomes "005", and leaves three digits as they are.
    text += std::string(exponentDigits.size() < 3 ? 3 - exponentDigits.size() : 0, '0') + exponentDigits;
    return text;
}

TEST(TextFormat, FastRoundingMatchesExactReferenceIncludingTies) {
    // A fixed seed and plain remainders make each run test the same values on each platform; the
    // standard library's distributions may differ between implementations.
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 4000; ++i) {
        // Short mantissas put exact ties in reach of small digit counts; full ones test the rest.
        const int bits = static_cast<int>(random() % 4) == 0 ? 53 : 1 + static_cast<int>(random() % 12);
        // The width is 1 to 53 bits, so the shift is 11 to 63 and stays below the 64 that would be
        // undefined. Up to 53 bits also convert to double without rounding.
        const auto mantissa = static_cast<double>(random() >> (64 - bits));
        const int exponent = static_cast<int>(random() % 80) - 60;
        // A zero mantissa is replaced by 1 because ReferenceExponent cannot handle zero. Small
        // mantissas give real ties: 1 scaled by 2^-3 is 0.125, halfway between two results at two
        // decimals.
        double value = std::ldexp(mantissa == 0 ? 1.0 : mantissa, exponent);
        if (random() % 2 == 0) value = -value;
        // Up to 24 decimals, which goes well past the 17 digits that identify a double.
        const int decimals = static_cast<int>(random() % 25);
        // The first mismatch ends the test. The value is printed in its round-trip form, so the
        // failing case can be rebuilt exactly.
        ASSERT_EQ(Format(value, "F" + std::to_string(decimals)), ReferenceFixed(value, decimals))
            << Format(value, "R") << " F" << decimals;
        ASSERT_EQ(Format(value, "E" + std::to_string(decimals)), ReferenceExponent(value, decimals))
            << Format(value, "R") << " E" << decimals;
    }
}

TEST(TextFormat, LargePrecisionsPadWithZeros) {
    EXPECT_EQ(Format(0.5, "F30"), "0.500000000000000000000000000000");
    // 99 is the largest count accepted, so these rows stand right at the limit.
    EXPECT_EQ(Format(0.5, "F99"), "0." + std::string("5") + std::string(98, '0'));
    EXPECT_EQ(Format(std::int64_t{7}, "D99"), std::string(98, '0') + "7");
    // Far past the 17 round-trip digits the exact binary value still shows.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(Format(tiny, "E99"), ReferenceExponent(tiny, 99));
    // A literal check beside the computed one, so that an error shared by Format and the reference
    // would still show.
    EXPECT_EQ(Format(tiny, "E99").substr(0, 20), "4.940656458412465441");
}

// A format read from data must not build a text of a billion digits.
TEST(TextFormat, PrecisionAbove99IsRefusedNamingTheFormat) {
    struct Row {
        const char* format;
        const char* message;
    };
    // The message quotes the format as it was written, leading zeros included. The digits of the
    // "G" row exceed any 64-bit integer, so the count has to be limited while it is read and not
    // afterwards.
    const std::vector<Row> rows = {
        {"P100", "The format \"P100\" asks for more than 99 digits."},
        {"P999999999", "The format \"P999999999\" asks for more than 99 digits."},
        {"F1000000000", "The format \"F1000000000\" asks for more than 99 digits."},
        {"e00000000000000000000123", "The format \"e00000000000000000000123\" asks for more than 99 digits."},
        {"G99999999999999999999999", "The format \"G99999999999999999999999\" asks for more than 99 digits."},
    };
    for (const auto& row : rows) {
        // Double, float and integer arguments must each refuse the count with the same message.
        for (int kind = 0; kind < 3; ++kind) {
            try {
                if (kind == 0) Format(1.5, row.format);
                else if (kind == 1) Format(1.5f, row.format);
                else Format(std::int64_t{5}, row.format);
                // Reached only when nothing was thrown. It records a failure without leaving the
                // loop, so the remaining kinds and rows still run.
                ADD_FAILURE() << "no exception for \"" << row.format << "\" kind " << kind;
            } catch (const Engine::FormatException& e) {
                EXPECT_STREQ(e.what(), row.message) << kind;
            }
        }
    }
    // Leading zeros count for nothing, and a custom format with many digits is not a precision.
    EXPECT_EQ(Format(0.5, "F000000000002"), "0.50");
    // The trailing "x" makes this a custom format. "A", "1" and "x" are text and the two zeros are
    // placeholders, so 5 is written as "05" between them.
    EXPECT_EQ(Format(5.0, "A100x"), "A105x");
}

} // namespace
