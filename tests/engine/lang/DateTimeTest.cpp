/*
 * Checks the DateTime type: its components, arithmetic, formatting, parsing, time zone conversion,
 * Unix time and the replaceable clock. Tests that do not depend on a zone are plain ones, while
 * those that convert between local time and UTC use the DateTimeZone fixture, which sets the TZ
 * variable of the whole process and restores it. Equality between dates compares only ticks, so
 * wherever the kind matters it is checked on its own. Many cases sit on the edges of the range,
 * years 1 to 9999, where results must be refused or held.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DayOfWeek;
using Engine::TimeSpan;

// Shared by the cases whose argument is acceptable but whose result falls outside the range;
// arguments that are themselves too large have messages of their own.
constexpr const char* DateArithmetic = "The added or subtracted value results in an un-representable DateTime.";

/// Runs a test under a fixed POSIX zone and puts the machine's zone back afterwards.
class DateTimeZone : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied, since the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // POSIX counts offsets westward, so the -1 here means one hour ahead of UTC.
        Use("CET-1CEST,M3.5.0,M10.5.0/3"); // +01:00, summer +02:00 from the last Sunday of March to that of October
    }
    void TearDown() override {
        // A variable that was not set has to be removed again, because an empty TZ is not the same
        // as none.
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        // The C library keeps the zone it last read, so it has to be told to read the restored
        // variable.
        tzset();
        // A clock hook may refer to a test's local variables, so it must not outlive the test.
        DateTime::SetUtcClock({});
    }
    // Can be called again in the middle of a test to move the machine to another zone; both steps
    // are needed for the change to be seen.
    static void Use(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    // Empty when TZ was not set before the test.
    std::optional<std::string> saved_;
};

using TestSupport::ExpectThrows;

// Reads one date through each accessor, then the two ends of the range and the Unix epoch.
TEST(DateTime, ComponentsOfADate) {
    const DateTime value(2026, 12, 26, 9, 9, 14, 123);
    EXPECT_EQ(value.Year(), 2026);
    EXPECT_EQ(value.Month(), 12);
    EXPECT_EQ(value.Day(), 26);
    EXPECT_EQ(value.Hour(), 9);
    EXPECT_EQ(value.Minute(), 9);
    EXPECT_EQ(value.Second(), 14);
    EXPECT_EQ(value.Millisecond(), 123);
    EXPECT_EQ(value.DayOfWeek(), DayOfWeek::Saturday);
    // 31 December is day 365 of an ordinary year, so the 26th is day 360; in the leap year 2024
    // the last day is 366.
    EXPECT_EQ(value.DayOfYear(), 360);
    EXPECT_EQ(value.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(value.Date(), DateTime(2026, 12, 26));
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 9, 9, 14, 123));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);

    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime::MaxValue.Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue.DayOfWeek(), DayOfWeek::Friday);
    // The largest value is the last tick of its day, not midnight.
    EXPECT_EQ(DateTime::MaxValue.TimeOfDay().Ticks(), TimeSpan::TicksPerDay - 1);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch.Ticks());
    EXPECT_EQ(DateTime::UnixEpoch.Kind(), DateTimeKind::Utc);
    // Cutting off the time of day keeps the kind.
    EXPECT_EQ(DateTime(2000, 2, 29, 23, 59, 59, DateTimeKind::Utc).Date().Kind(), DateTimeKind::Utc);
}

// A year divisible by 100 is a leap year only if 400 divides it too: 2000 is one, 1900 and 2100
// are not.
TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2026));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::DaysInMonth(2026, 13); },
                                                      "Month must be between one and twelve.", "month");
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::IsLeapYear(0); },
                                                      "Year must be between 1 and 9999.", "year");
}

TEST(DateTime, ConstructorsRejectImpossibleComponents) {
    constexpr const char* badDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
    constexpr const char* badTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
    // Goes past each end of year, month and day, and also takes days that exist in other months or
    // years only, such as 29 February 2023 and 31 April.
    const std::vector<std::vector<int>> badDates = {{2023, 2, 29}, {0, 1, 1},  {10000, 1, 1}, {2024, 13, 1},
                                                    {2024, 0, 1},  {2024, 4, 31}, {2024, 1, 0}};
    for (const auto& d : badDates) {
        ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { DateTime(d[0], d[1], d[2]); }, badDate);
    }
    // Hour 24 and second 60 are refused, so neither the end of a day nor a leap second can be
    // written that way.
    const std::vector<std::vector<int>> badTimes = {{24, 0, 0}, {-1, 0, 0}, {0, 60, 0}, {0, 0, 60}};
    for (const auto& t : badTimes) {
        ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { DateTime(2024, 1, 1, t[0], t[1], t[2]); }, badTime);
    }
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime(2024, 1, 1, 0, 0, 0, 1000); },
                                                      "Valid values are between 0 and 999, inclusive.", "millisecond");
    ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [] { DateTime(-1); }, "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.", "ticks");
    // The first tick count past the range; one less is MaxValue.
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime(DateTime::MaxTicks + 1); },
                                                      "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    // The cast gets a number past the compiler that is not a kind, so the constructor has to check
    // it at run time.
    ExpectThrows<Engine::ArgumentException>([] { DateTime(0, static_cast<DateTimeKind>(3)); },
                                            "Invalid DateTimeKind value.", "kind");
    // The highest hour, minute, second and millisecond on a leap day must pass, which guards
    // against checks that are too strict.
    EXPECT_NO_THROW(DateTime(2024, 2, 29, 23, 59, 59, 999));
}

// Adding months keeps the day if the target month has it and otherwise takes that month's last
// day: 31 January 2024 plus one month is 29 February. Fractional amounts are cut to whole ticks:
// 0.00015 ms is 1.5 ticks, and the date moves by 1.
TEST(DateTime, ArithmeticAcrossMonthYearAndLeapDayBoundaries) {
    EXPECT_EQ(DateTime(2024, 2, 28) + TimeSpan::FromDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2025, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan(0, 0, 1), DateTime(2025, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-24), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 12, 15, 8, 30, 0).AddMonths(1), DateTime(2025, 1, 15, 8, 30, 0));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-1), DateTime(2023, 12, 15));
    // Borrows across more than one year: 24 months back is January 2022, and one more is December
    // 2021.
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-25), DateTime(2021, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    // Arithmetic keeps the kind of the date it starts from.
    EXPECT_EQ(DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2026, 1, 1) - DateTime(2025, 1, 1), TimeSpan::FromDays(365));
    EXPECT_EQ(DateTime(2025, 1, 1) - DateTime(2024, 1, 1), TimeSpan::FromDays(366));
    // To the tick (.NET 7 and later), not to the millisecond.
    EXPECT_EQ(DateTime(2026, 1, 1).AddMilliseconds(0.00015).Ticks() - DateTime(2026, 1, 1).Ticks(), 1);
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1.5).Millisecond(), 500);
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(-0.5), DateTime(2025, 12, 31, 12, 0, 0));

    // One day forward is 2 January, and twelve hours back from there is noon on the 1st.
    DateTime moving(2024, 1, 1);
    moving += TimeSpan(1, 0, 0, 0);
    moving -= TimeSpan(0, 12, 0, 0);
    EXPECT_EQ(moving, DateTime(2024, 1, 1, 12, 0, 0));

    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MaxValue.AddTicks(1); }, DateArithmetic);
    // The cast to void only marks the unused result as intended.
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { (void)(DateTime::MinValue - TimeSpan(1)); }, DateArithmetic);
    // Subtracting the most negative span moves the date forward, far past the last year. It must
    // end in the ordinary range error and not in a wrapped tick count.
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { (void)(DateTime::MinValue - TimeSpan::MinValue); }, DateArithmetic);
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MaxValue.AddMonths(1); }, DateArithmetic);
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MinValue.AddYears(-1); }, DateArithmetic);
    // The size of the argument is checked before the result: 120000 months are the 10000 years the
    // type can span at most, and one more gets its own message.
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MinValue.AddMonths(120001); },
                                                      "Months value must be between +/-120000.", "months");
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MinValue.AddYears(10001); },
                                                      "Years value must be between +/-10000.", "years");
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MinValue.AddDays(1e10); },
                                                      "Value to add was out of range.", "value");
    // NaN compares false with both bounds, so a check that only asks whether the value is too
    // small or too large would let it through.
    ExpectThrows<Engine::ArgumentOutOfRangeException>([] { DateTime::MinValue.AddDays(std::nan("")); },
                                                      "Value to add was out of range.");
}

// The same clock reading in UTC and in local time is equal here, even where the two mean different
// moments. Code that mixes kinds has to convert first.
TEST(DateTime, ComparisonsLookAtTicksOnly) {
    const DateTime utc(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2026, 1, 1, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(utc, DateTime::MinValue);
    // SpecifyKind only changes the label; the ticks stay, unlike in ToLocalTime.
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Local).Ticks(), utc.Ticks());
}

TEST(DateTime, InvariantTexts) {
    const DateTime value(2026, 12, 26, 9, 9, 14, 123);
    struct Case {
        std::string_view format;
        std::string_view expected;
    };
    // A single letter picks a standard format, and longer text is read as a custom pattern. A
    // leading % makes one letter custom: "t" is the short time 09:09, while "%t" is the first
    // letter of AM. Lower-case f keeps trailing zeros and upper-case F drops them, so 123 ms reads
    // 123000 with six f and 123 with seven F.
    const std::vector<Case> cases = {
        {"", "12/26/2026 09:09:14"},
        {"G", "12/26/2026 09:09:14"},
        {"d", "12/26/2026"},
        {"D", "Saturday, 26 December 2026"},
        {"f", "Saturday, 26 December 2026 09:09"},
        {"F", "Saturday, 26 December 2026 09:09:14"},
        {"g", "12/26/2026 09:09"},
        {"M", "December 26"},
        {"o", "2026-12-26T09:09:14.1230000"},
        {"R", "Sat, 26 Dec 2026 09:09:14 GMT"},
        {"s", "2026-12-26T09:09:14"},
        {"t", "09:09"},
        {"T", "09:09:14"},
        {"u", "2026-12-26 09:09:14Z"},
        {"Y", "2026 December"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2026-12-26 09:09:14.123"},
        {"dd/MM/yy", "26/12/26"},
        {"ddd, MMM d", "Sat, Dec 26"},
        {"dddd MMMM", "Saturday December"},
        {"h:mm tt", "9:09 AM"},
        {"%t", "A"},
        {"HH:mm:ss.FFF", "09:09:14.123"},
        {"%d", "26"},
        {"%M", "12"},
        {"'Day' d", "Day 26"},
        {"\\d d", "d 26"},
        {"yyyyy", "02026"},
        {"gg yyyy", "A.D. 2026"},
        {"HHH", "09"},
        {"ffffff", "123000"},
        {"FFFFFFF", "123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value.ToString(c.format), c.expected) << '"' << c.format << '"';
    }
    // No argument, an empty format and "G" give the same text.
    EXPECT_EQ(value.ToString(), "12/26/2026 09:09:14");
    // Single letters do not pad: 2005 becomes 5, and hour 21 becomes 9 PM.
    EXPECT_EQ(DateTime(2005, 1, 2, 21, 5, 0).ToString("y/M/d h:mm tt"), "5/1/2 9:05 PM");
    // On the 12-hour clock the hour after midnight is 12, not 0.
    EXPECT_EQ(DateTime(2005, 1, 2, 0, 5, 0).ToString("h:mm"), "12:05");
    // With no fraction to show, FFF also takes away the point before it. The next line shows that
    // this holds for the point only, as a space stays.
    EXPECT_EQ(DateTime(2026, 1, 1, 9, 9, 14).ToString("HH:mm:ss.FFF"), "09:09:14");
    EXPECT_EQ(DateTime(2026, 1, 1, 9, 9, 14).ToString("HH:mm:ss FFF"), "09:09:14 ");
    // The round-trip format writes all seven fraction digits, so it can carry the last tick of the
    // range.
    EXPECT_EQ(DateTime::MaxValue.ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue.ToString("o"), "0001-01-01T00:00:00.0000000");
}

TEST(DateTime, InvalidFormatsThrow) {
    const DateTime value(2026, 12, 26);
    // "K" is refused here because a single letter must be a standard format; as part of a custom
    // pattern it is valid. The others fail for too many fraction digits, a % or a backslash with
    // nothing after it, a doubled % and an unknown letter.
    for (std::string_view format : {"Q", "fffffffff", "%", "%%", "x\\", "K"}) {
        ExpectThrows<Engine::FormatException>([&] { value.ToString(format); },
                                              "Input string was not in a correct format.");
    }
    // A quote that is never closed has its own message, which names the quote character.
    ExpectThrows<Engine::FormatException>([&] { value.ToString("'abc"); },
                                          "Cannot find a matching quote character for the character '''.");
}

// The "o" text ends in Z for UTC, in an offset for local time and in nothing for unspecified, and
// this ending is what lets Parse recover the kind.
TEST_F(DateTimeZone, RoundTripTextCarriesTheKind) {
    const DateTime utc(2026, 12, 26, 9, 9, 14, DateTimeKind::Utc);
    const DateTime local(2026, 12, 26, 9, 9, 14, DateTimeKind::Local);
    const DateTime summer(2026, 7, 1, 12, 0, 0, DateTimeKind::Local);
    // Seven different digits show a lost or shifted fraction digit, which zeros would hide.
    const DateTime unspecified = DateTime(2026, 12, 26, 9, 9, 14).AddTicks(1234567);
    EXPECT_EQ(utc.ToString("o"), "2026-12-26T09:09:14.0000000Z");
    EXPECT_EQ(local.ToString("o"), "2026-12-26T09:09:14.0000000+01:00");
    EXPECT_EQ(summer.ToString("O"), "2026-07-01T12:00:00.0000000+02:00");
    EXPECT_EQ(unspecified.ToString("o"), "2026-12-26T09:09:14.1234567");
    // Ticks and kind are compared one by one, because equality between dates would not notice a
    // wrong kind.
    for (const DateTime& value : {utc, local, summer, unspecified}) {
        const DateTime parsed = DateTime::Parse(value.ToString("o"));
        EXPECT_EQ(parsed.Ticks(), value.Ticks()) << value.ToString("o");
        EXPECT_EQ(parsed.Kind(), value.Kind()) << value.ToString("o");
    }
    EXPECT_EQ(local.ToString("zzz"), "+01:00");
    EXPECT_EQ(local.ToString("zz"), "+01");
    EXPECT_EQ(local.ToString("%z"), "+1");
    EXPECT_EQ(utc.ToString("zzz"), "+00:00");
    EXPECT_EQ(utc.ToString("%K"), "Z");
    EXPECT_EQ(unspecified.ToString("%K"), "");
    // "U" converts to UTC before it writes, so 09:09 at +01:00 becomes 08:09.
    EXPECT_EQ(local.ToString("U"), "Saturday, 26 December 2026 08:09:14");

    // The local date is not rebuilt after the zone changes, yet its offset does change: a date
    // holds no offset, and formatting looks it up in the zone of the moment.
    Use("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(local.ToString("o"), "2026-12-26T09:09:14.0000000-05:00");
    Use("IST-5:30");
    // A zone with a half-hour offset, which would expose arithmetic in whole hours.
    EXPECT_EQ(local.ToString("o"), "2026-12-26T09:09:14.0000000+05:30");
}

// The expected dates are mostly built without a kind. That works because equality ignores it, and
// the kind of the result is checked separately.
TEST_F(DateTimeZone, ConversionsUseTheMachineZone) {
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2026, 12, 26, 8, 0, 0));
    // In July summer time applies, so two hours are taken off instead of one.
    EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2026, 7, 1, 10, 0, 0));
    EXPECT_EQ(DateTime(2026, 7, 1, 12, 0, 0, DateTimeKind::Local).ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(2026, 7, 1, 10, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 7, 1, 12, 0, 0));
    EXPECT_EQ(DateTime(2026, 7, 1, 10, 0, 0, DateTimeKind::Utc).ToLocalTime().Kind(), DateTimeKind::Local);
    // Unspecified reads as local for ToUniversalTime and as UTC for ToLocalTime.
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 0, 0).ToUniversalTime(), DateTime(2026, 12, 26, 8, 0, 0));
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 0, 0).ToLocalTime(), DateTime(2026, 12, 26, 10, 0, 0));
    // 02:30 happens twice on 25 October (read as standard time) and never on 29 March (offset before the change).
    EXPECT_EQ(DateTime(2026, 10, 25, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2026, 10, 25, 1, 30, 0));
    // The skipped 02:30 is read with the winter offset of +01:00, which gives 01:30 UTC.
    EXPECT_EQ(DateTime(2026, 3, 29, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2026, 3, 29, 1, 30, 0));
    // 00:30 UTC is at +02:00 and 01:30 UTC at +01:00, so both become 02:30 local. Converting back
    // gives 01:30 for either, which means the first of the two does not survive a round trip.
    EXPECT_EQ(DateTime(2026, 10, 25, 0, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 10, 25, 2, 30, 0));
    EXPECT_EQ(DateTime(2026, 10, 25, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 10, 25, 2, 30, 0));
    // Results past the range are held at its ends.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
    // One hour before the first moment of year 1 cannot be represented; the conversion stops at
    // MinValue instead of throwing as arithmetic does.
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Local).ToUniversalTime(), DateTime::MinValue);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc).ToUniversalTime().Kind(), DateTimeKind::Utc);
}

// Runs in the fixed zone because a text with an offset is converted to the machine's local time.
TEST_F(DateTimeZone, ParsesIsoForms) {
    struct Case {
        std::string_view text;
        // No value means that the text must be refused.
        std::optional<DateTime> expected;
    };
    // An offset is applied and the result is local: 09:09:14-0200 is 11:09:14 UTC, so 12:09:14
    // here. Digits past the seventh are rounded, with ties going to the even tick: 1234567.5
    // becomes 1234568 and 1234566.5 becomes 1234566. Rounding may carry into the next second.
    // Well-formed texts are still refused if the offset is too large or the result leaves the
    // range, as with the last moment of 9999 rounded up.
    const std::vector<Case> cases = {
        {"2026-12-26", DateTime(2026, 12, 26)},
        {" 2026-12-26T09:09:14 ", DateTime(2026, 12, 26, 9, 9, 14)},
        {"2026-12-26T09:09", DateTime(2026, 12, 26, 9, 9, 0)},
        {"2026-12-26T09:09:14.5Z", DateTime(2026, 12, 26, 9, 9, 14, 500, DateTimeKind::Utc)},
        {"2026-12-26 09:09:14Z", DateTime(2026, 12, 26, 9, 9, 14, DateTimeKind::Utc)},
        {"2026-12-26T09:09:14+01:00", DateTime(2026, 12, 26, 9, 9, 14, DateTimeKind::Local)},
        {"2026-12-26T09:09:14-0200", DateTime(2026, 12, 26, 12, 9, 14, DateTimeKind::Local)},
        {"2026-12-26T09:09:14+03", DateTime(2026, 12, 26, 7, 9, 14, DateTimeKind::Local)},
        {"2026-12-26T09:09:14.12345678", DateTime(2026, 12, 26, 9, 9, 14).AddTicks(1234568)},
        {"2026-12-26T09:09:14.12345675", DateTime(2026, 12, 26, 9, 9, 14).AddTicks(1234568)},
        {"2026-12-26T09:09:14.12345665", DateTime(2026, 12, 26, 9, 9, 14).AddTicks(1234566)},
        {"2026-12-26T09:09:14.99999999", DateTime(2026, 12, 26, 9, 9, 15)},
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2026-02-29", std::nullopt},
        {"2026-1-01", std::nullopt},
        {"2026-12-26T25:00:00", std::nullopt},
        {"2026-12-26T09:60", std::nullopt},
        {"2026-12-26T09:09:14.Z", std::nullopt},
        {"2026-12-26T09:09:14+15:00", std::nullopt},
        {"2026-12-26T09:09:14+01:0", std::nullopt},
        {"2026-12-26T", std::nullopt},
        {"2026-12-26x", std::nullopt},
        {"0001-01-01T00:00:00+01:00", std::nullopt},
        {"9999-12-31T23:59:59.99999999", std::nullopt},
        {"garbage", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // Starts from a value other than MinValue, so that the check on failure proves that
        // TryParse really wrote to it.
        DateTime parsed(5);
        const bool ok = DateTime::TryParse(c.text, parsed);
        EXPECT_EQ(ok, c.expected.has_value()) << '"' << c.text << '"';
        if (c.expected) {
            EXPECT_EQ(parsed.Ticks(), c.expected->Ticks()) << '"' << c.text << '"' << parsed.ToString("o");
            EXPECT_EQ(parsed.Kind(), c.expected->Kind()) << '"' << c.text << '"';
        } else {
            // A failed parse must leave a defined date behind, not the old one and not a half-read
            // one.
            EXPECT_EQ(parsed, DateTime::MinValue) << '"' << c.text << '"';
        }
    }
    // Parse throws where TryParse returns false, and quotes the text it was given.
    ExpectThrows<Engine::FormatException>([] { DateTime::Parse("garbage"); },
                                          "String 'garbage' was not recognized as a valid DateTime.");
}

// Converts to and from seconds and milliseconds since 1970, including dates before it and both
// ends of the range.
TEST_F(DateTimeZone, UnixTimeBothWays) {
    const DateTime utc(2026, 12, 26, 9, 9, 14, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ToUnixTimeSeconds(utc), 1'798'276'154);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'798'276'154), utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'798'276'154).Kind(), DateTimeKind::Utc);
    // The millisecond form keeps the 250 ms that the form in seconds has no room for.
    EXPECT_EQ(DateTime::ToUnixTimeMilliseconds(utc.AddMilliseconds(250)), 1'798'276'154'250);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1'798'276'154'250), utc.AddMilliseconds(250));
    EXPECT_EQ(DateTime::ToUnixTimeSeconds(DateTime::UnixEpoch), 0);
    // Rounded toward year 1, not toward 1970.
    EXPECT_EQ(DateTime::ToUnixTimeSeconds(DateTime::UnixEpoch.AddMilliseconds(-999)), -1);
    // A single tick before 1970 already counts as a whole millisecond, -1.
    EXPECT_EQ(DateTime::ToUnixTimeMilliseconds(DateTime::UnixEpoch.AddTicks(-1)), -1);
    // Local and unspecified dates are local time first, as DateTimeOffset(DateTime) takes them.
    EXPECT_EQ(DateTime::ToUnixTimeSeconds(DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Local)), 0);
    // One o'clock at +01:00 is midnight UTC, hence 0. A date without a kind is treated like a
    // local one.
    EXPECT_EQ(DateTime::ToUnixTimeSeconds(DateTime(1970, 1, 1, 1, 0, 0)), 0);

    // The two limits are the first and the last whole second of the range. They are accepted, and
    // one step beyond either is refused.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(-62'135'596'800), DateTime::MinValue);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(253'402'300'799), DateTime(9999, 12, 31, 23, 59, 59));
    ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [] { DateTime::FromUnixTimeSeconds(253'402'300'800); },
        "Valid values are between -62135596800 and 253402300799, inclusive.", "seconds");
    ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [] { DateTime::FromUnixTimeSeconds(-62'135'596'801); },
        "Valid values are between -62135596800 and 253402300799, inclusive.", "seconds");
    ExpectThrows<Engine::ArgumentOutOfRangeException>(
        [] { DateTime::FromUnixTimeMilliseconds(253'402'300'800'000); },
        "Valid values are between -62135596800000 and 253402300799999, inclusive.", "milliseconds");
    // The last whole millisecond lies 9999 ticks below MaxTicks, since a millisecond has 10000
    // ticks.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(253'402'300'799'999).Ticks(), DateTime::MaxTicks - 9999);
}

TEST_F(DateTimeZone, ClockHookDrivesNowAndToday) {
    // Half past eleven at night in UTC is already the next day at +01:00, so Today would come out
    // wrong if it took the UTC date.
    const DateTime fixed(2026, 12, 26, 23, 30, 0, DateTimeKind::Utc);
    int calls = 0;
    // The hook supplies UTC ticks, and the local readings are derived from it. It counts its calls
    // in a local variable, so it must be removed before the test's variables go away.
    DateTime::SetUtcClock([&] {
        ++calls;
        return fixed.Ticks();
    });
    EXPECT_EQ(DateTime::UtcNow(), fixed);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 27, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 27));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // Six readings and six calls: each of UtcNow, Now and Today asks the clock exactly once, so a
    // single result cannot mix two moments.
    EXPECT_EQ(calls, 6);

    // An empty hook puts the system clock back (an hour's leeway for clock steps, not a timing check).
    DateTime::SetUtcClock({});
    const DateTime now = DateTime::UtcNow();
    EXPECT_LT(std::llabs(now.Ticks() - DateTime::SystemUtcTicks()), TimeSpan::TicksPerHour);
    // The count has not moved, which shows that the old hook is no longer called.
    EXPECT_EQ(calls, 6);
}

} // namespace
