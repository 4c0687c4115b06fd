/*
 * Checks a duration type that counts ticks of 100 nanoseconds in a signed 64-bit integer: its
 * texts, its parts and totals, its construction from numbers and its arithmetic. Texts are
 * compared through tables of value, format and expected result, and bad input through the type of
 * the exception and mostly its message as well. The sample duration and the message constants are
 * shared and constant, so the tests do not depend on each other's order. Much of the attention
 * goes to the ends of the range, where the negative side reaches one tick further than the
 * positive.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/Exception.h"
#include "engine/lang/TimeSpan.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::TimeSpan;

// The same text is expected from different exception types: OverflowException from arithmetic and
// conversions, ArgumentOutOfRangeException from the constructors.
constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
// Shared by the malformed formats below; only an unclosed quote has a message of its own.
constexpr const char* BadFormat = "Input string was not in a correct format.";

struct TextCase {
    TimeSpan value;
    std::string_view format;
    std::string_view expected;
};

// The parts are days, hours, minutes, seconds and milliseconds. Each part is different, so a
// mix-up between two of them shows in the text.
const TimeSpan Sample(1, 2, 3, 4, 500); // 1.02:03:04.5

TEST(TimeSpan, ConstantTextShowsDaysAndFractionOnlyWhenPresent) {
    // A fraction is written with all seven digits or not at all, so a single tick gives
    // ".0000001". Parts are normalized: 25 hours become "1.01:00:00". MinValue has no positive
    // counterpart, so its text cannot be made by negating it first.
    const std::vector<TextCase> cases = {
        {TimeSpan::Zero, "", "00:00:00"},
        {Sample, "", "1.02:03:04.5000000"},
        {TimeSpan::FromSeconds(-1), "", "-00:00:01"},
        {TimeSpan(-(TimeSpan::TicksPerDay + 1)), "", "-1.00:00:00.0000001"},
        {TimeSpan(1), "", "00:00:00.0000001"},
        {TimeSpan(25, 0, 0), "", "1.01:00:00"},
        {TimeSpan::MaxValue, "", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "", "-10675199.02:48:05.4775808"},
        {Sample, "c", "1.02:03:04.5000000"},
        {Sample, "t", "1.02:03:04.5000000"},
        {Sample, "T", "1.02:03:04.5000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.value.Ticks() << " \"" << c.format << '"';
    }
    EXPECT_EQ(Sample.ToString(), "1.02:03:04.5000000");
}

TEST(TimeSpan, GeneralAndCustomFormats) {
    const TimeSpan negative = -TimeSpan::FromMilliseconds(1500);
    // "g" leaves out zero days and trailing zeros, while "G" writes each part in full. "%" marks a
    // lone letter as a custom format. "F" drops trailing zeros: 50 ms is "05" under "FF" but empty
    // under "%F", whose only digit is 0. It does not take the point with it, hence "04.".
    const std::vector<TextCase> cases = {
        {Sample, "g", "1:2:03:04.5"},
        {TimeSpan::Zero, "g", "0:00:00"},
        {negative, "g", "-0:00:01.5"},
        {Sample, "G", "1:02:03:04.5000000"},
        {TimeSpan::Zero, "G", "0:00:00:00.0000000"},
        {negative, "G", "-0:00:00:01.5000000"},
        {Sample, "hh\\:mm\\:ss", "02:03:04"},
        {TimeSpan(0, 12, 34), "mm\\:ss", "12:34"},
        {TimeSpan(0, 2, 4), "m\\:s", "2:4"},
        {Sample, "%d", "1"},
        {Sample, "%h", "2"},
        {Sample, "d\\.hh\\:mm", "1.02:03"},
        {Sample, "dd", "01"},
        {Sample, "dddddddd", "00000001"},
        {Sample, "ss\\.fff", "04.500"},
        {Sample, "ss\\.FFF", "04.5"},
        {TimeSpan(0, 0, 4), "ss\\.FFF", "04."},
        {TimeSpan::FromMilliseconds(50), "FF", "05"},
        {TimeSpan::FromMilliseconds(50), "%F", ""},
        {TimeSpan(1234567), "fffffff", "1234567"},
        {TimeSpan(1234567), "FFFFFFF", "1234567"},
        {Sample, "h' h 'm' m'", "2 h 3 m"},
        {Sample, "\"m\"mm", "m03"},
        {Sample, "'it\\'s 's", "it's 4"},
        {negative, "ss\\.f", "01.5"}, // custom formats never write the sign
        {negative, "\\-ss", "-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.value.Ticks() << " \"" << c.format << '"';
    }
}

TEST(TimeSpan, InvalidFormatsThrow) {
    // Separators must be escaped or quoted, so "hh:mm" is refused. The repeat limits are two for
    // hours, minutes and seconds, seven for "F" and eight for "d". A format may not end in a lone
    // backslash or percent sign, and "C" is refused although "c" is valid.
    const std::vector<std::string_view> formats = {"hh:mm", "hhh", "mmm", "sss", "fffffffff", "FFFFFFFF",
                                                   "ddddddddd", "x", "d", "%", "%%", "hh\\", "h ", "C"};
    for (std::string_view format : formats) {
        SCOPED_TRACE(format);
        TestSupport::ExpectThrows<Engine::FormatException>([&] { Sample.ToString(format); }, BadFormat);
    }
    TestSupport::ExpectThrows<Engine::FormatException>(
        [&] { Sample.ToString("'abc"); },
        "Cannot find a matching quote character for the character '''.");
}

TEST(TimeSpan, ComponentsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 567);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 567);
    // Each part of a negative duration carries the sign, so the parts still add up to the total.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -567);
    EXPECT_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    // A millisecond has 10,000 ticks, so 15 ticks are 0.0015 ms.
    EXPECT_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
    EXPECT_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2500).TotalSeconds(), 2.5);
    EXPECT_EQ(TimeSpan::TicksPerDay, 864'000'000'000);
}

TEST(TimeSpan, FromDoubleKeepsWholeTicksCutTowardZero) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    // 0.00015 ms is 1.5 ticks and is cut to 1. The negative value below gives -1, where rounding
    // down would give -2.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00015).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00015).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.23456).Ticks(), 12345);
    EXPECT_EQ(TimeSpan::FromMinutes(-1).Ticks(), -TimeSpan::TicksPerMinute);
    EXPECT_EQ(TimeSpan::FromHours(2.5).Ticks(), 5 * TimeSpan::TicksPerHour / 2);
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(TimeSpan::TicksPerDay));
    EXPECT_EQ(TimeSpan::FromTicks(42).Ticks(), 42);
    // 2^63 ticks reads as MaxValue, as in C#.
    EXPECT_EQ(TimeSpan::FromMilliseconds(922337203685477.5808), TimeSpan::MaxValue);

    TestSupport::ExpectThrows<Engine::ArgumentException>(
        [&] { TimeSpan::FromSeconds(std::nan("")); },
        "TimeSpan does not accept floating point Not-a-Number values.");
    // 1e10 days are 8.64e21 ticks, far past the limit of about 9.22e18. Infinity takes the same
    // path as a finite value that is too large.
    for (double value : {1e10, -1e10, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        TestSupport::ExpectThrows<Engine::OverflowException>([&] { TimeSpan::FromDays(value); }, TooLong);
    }
}

TEST(TimeSpan, ArithmeticAndOverflow) {
    EXPECT_EQ(TimeSpan(0, 0, 30) + TimeSpan(0, 0, 45), TimeSpan(0, 1, 15));
    EXPECT_EQ(TimeSpan(0, 0, 30) - TimeSpan(0, 0, 45), TimeSpan(0, 0, -15));
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_EQ(TimeSpan(3) * 0.5, TimeSpan(2)); // 1.5 ticks: ties to even
    EXPECT_EQ(TimeSpan(5) * 0.5, TimeSpan(2)); // 2.5 ticks: ties to even
    EXPECT_EQ(2.0 * TimeSpan(0, 0, 1), TimeSpan(0, 0, 2));
    // 2.5 ticks again, so division rounds ties to even as multiplication does, unlike the From
    // functions, which cut.
    EXPECT_EQ(TimeSpan(10) / 4.0, TimeSpan(2));
    EXPECT_EQ(TimeSpan(0, 0, 3) / TimeSpan(0, 0, 2), 1.5);
    EXPECT_LT(TimeSpan(1), TimeSpan(2));
    EXPECT_GT(TimeSpan::Zero, TimeSpan::MinValue);
    TimeSpan accumulated;
    accumulated += TimeSpan(0, 0, 1);
    accumulated -= TimeSpan(3);
    EXPECT_EQ(accumulated.Ticks(), TimeSpan::TicksPerSecond - 3);

    // Each operation is passed as a callable so that it runs inside the helper, which can then
    // catch what it throws. The casts to void mark the unused results as intended.
    auto expectOverflow = [](auto operation, const char* message) {
        TestSupport::ExpectThrows<Engine::OverflowException>([&] { operation(); }, message);
    };
    expectOverflow([] { (void)(TimeSpan::MaxValue + TimeSpan(1)); }, TooLong);
    expectOverflow([] { (void)(TimeSpan::MinValue - TimeSpan(1)); }, TooLong);
    expectOverflow([] { (void)(TimeSpan::MaxValue * 2.0); }, TooLong);
    // Dividing by zero gives infinity, which is reported as a duration that is too long and not as
    // a division error.
    expectOverflow([] { (void)(TimeSpan(1) / 0.0); }, TooLong);
    // The smallest value is -2^63 ticks, and 2^63 does not fit.
    expectOverflow([] { (void)(-TimeSpan::MinValue); },
                   "Negating the minimum value of a twos complement number is invalid.");
    expectOverflow([] { (void)TimeSpan::MinValue.Duration(); },
                   "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                   "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    // A NaN factor is a bad argument, not an overflow.
    EXPECT_THROW((void)(TimeSpan(1) * std::nan("")), Engine::ArgumentException);
}

TEST(TimeSpan, ComponentConstructorsRejectTotalsOutOfRange) {
    // The largest duration in whole milliseconds: it lies 5,807 ticks below MaxValue, and another
    // millisecond would need 10,000.
    EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 477).Ticks(), 9'223'372'036'854'770'000);
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { TimeSpan(10675200, 0, 0, 0); }, TooLong);
    // Only the total is limited, so parts may have mixed signs: -60 and +30 minutes make -30.
    EXPECT_EQ(TimeSpan(-1, 30, 0), TimeSpan::FromMinutes(-30));
}

} // namespace
