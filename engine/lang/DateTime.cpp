// Calendar arithmetic is C#'s: days split into 400-, 100-, 4- and 1-year cycles of the proleptic
// Gregorian calendar. Zone conversions go through localtime_r on whole seconds (tzset first, so a
// changed TZ variable is honoured); a local time that occurs twice is read as standard time and one
// that a clock change skips takes the offset from before the change, as C# does.

#include "engine/lang/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/FormatParts.h"

namespace Engine {
namespace {

using Detail::AppendFraction;
using Detail::AppendNumber;
using Detail::AppendLiteral;
using Detail::BadFormat;
using Detail::CharacterLength;
using Detail::LoneSpecifier;
using Detail::RepeatCount;


constexpr const char* DateArithmetic = "The added or subtracted value results in an un-representable DateTime.";
constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
constexpr std::int64_t MaxDays = 3'652'059; // days from 0001-01-01 to 9999-12-31

// Days before each month, counted from 1 January: entry month - 1 is where a month starts and
// entry month is where it ends. The thirteenth entry closes December. February is 59 - 31 = 28
// days here and 29 in the leap table.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// FormatCustom indexes both day tables with DayOfWeek(), so their order has to follow its
// numbering.
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> AbbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> MonthNames = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
constexpr std::array<std::string_view, 12> AbbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Does no range check; callers that take a year from outside check it themselves. 1900 is not a
// leap year, 2000 is.
bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// C++ division rounds toward zero, which would put instants before 1970 in the wrong second. Here
// -1 divided by 10 gives -1, not 0.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if (value % divisor != 0 && (value < 0) != (divisor < 0)) --quotient;
    return quotient;
}

// Whole days before 1 January of the year: 0 for year 1, and for 1970 1969 * 365 + 492 - 19 + 4 =
// 719162.
std::int64_t DaysToYear(int year) {
    const std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct CalendarDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Expects ticks from 0 up. Each step takes off the largest cycle that fits, leaving n as the
// zero-based day within the year.
CalendarDate DateOf(std::int64_t ticks) {
    std::int64_t n = ticks / TicksPerDay;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle divides to a fifth century. For 31 December 400, n is
    // 146096 and 146096 / 36524 is 4; held at 3, the day stays in year 400 instead of spilling
    // into 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same correction for the last day of a leap year, where n is 1460 and 1460 / 365 is 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    // The fourth year of a group is a leap year, except in the last group of a century (y4 of 24),
    // where that year is divisible by 100 and is a leap year only in the fourth century of the
    // cycle.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& days = leap ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 gives a first guess that is never too late, since no month is longer than 31
    // days; the loop then moves forward. For 1 March of a common year n is 59: the guess is month
    // 2, 59 >= days[2] moves it to 3, and the day is 59 - 59 + 1 = 1.
    int month = static_cast<int>(n >> 5) + 1;
    while (n >= days[static_cast<std::size_t>(month)]) ++month;
    return CalendarDate{static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), month,
                        static_cast<int>(n - days[static_cast<std::size_t>(month - 1)] + 1), static_cast<int>(n + 1)};
}

bool ValidDate(int year, int month, int day) {
    // The year and month are checked first because the month indexes the table below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    const auto& days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return day <= days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month - 1)];
}

std::int64_t DateTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day))
        throw ArgumentOutOfRangeException({}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    const auto& days = LeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return (DaysToYear(year) + days[static_cast<std::size_t>(month - 1)] + day - 1) * TicksPerDay;
}

std::int64_t TimeTicks(int hour, int minute, int second) {
    // Second 60 is refused, so a leap second cannot be expressed.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException({}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
}

std::int64_t MillisecondTicks(int millisecond) {
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    return millisecond * TimeSpan::TicksPerMillisecond;
}

// Keeps a time near either end of the calendar within range when a zone offset would push it over.
std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

// ---- the machine's time zone ----------------------------------------------------------------

struct ZoneOffset {
    std::int64_t seconds;
    bool daylight;
};

/// The zone's offset from UTC at a UTC instant given in seconds since 1970.
ZoneOffset OffsetAtUtc(std::int64_t unixSeconds) {
    tzset();
    const auto time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant the C library cannot convert is treated as UTC.
    if (localtime_r(&time, &local) == nullptr) return {0, false};
    // tm_gmtoff counts seconds east of UTC. A negative tm_isdst means unknown and is read as
    // standard time.
    return {static_cast<std::int64_t>(local.tm_gmtoff), local.tm_isdst > 0};
}

std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    // Rounds down so that half a second before 1970 belongs to second -1, not to second 0.
    return OffsetAtUtc(FloorDivide(utcTicks - DateTime::UnixEpochTicks, TicksPerSecond)).seconds * TicksPerSecond;
}

/// The offset that applies to a local time, choosing between the offsets a day before and after.
std::int64_t OffsetTicksOfLocal(std::int64_t localTicks) {
    const std::int64_t local = FloorDivide(localTicks - DateTime::UnixEpochTicks, TicksPerSecond);
    // The local time is used as if it were UTC. A day on either side is more than a zone offset,
    // so the two probes fall before and after a clock change close to this time.
    const ZoneOffset before = OffsetAtUtc(local - 86400);
    const ZoneOffset after = OffsetAtUtc(local + 86400);
    // An offset fits when applying it gives a UTC instant at which the zone really has that
    // offset.
    const bool beforeFits = OffsetAtUtc(local - before.seconds).seconds == before.seconds;
    const bool afterFits = OffsetAtUtc(local - after.seconds).seconds == after.seconds;
    // Take a zone at +1, with +2 in summer. In spring 02:30 is skipped: +1 leads to 01:30 UTC,
    // where +2 already holds, and +2 leads to 00:30 UTC, where +1 still holds. Neither fits, so +1
    // stays.
    std::int64_t offset = before.seconds; // also for a skipped local time
    // In autumn 02:30 occurs twice and both offsets fit. The offset before the change is the
    // daylight one, so the later, standard offset of +1 is taken.
    if (beforeFits && afterFits && before.seconds != after.seconds) offset = before.daylight ? after.seconds : before.seconds;
    else if (!beforeFits && afterFits) offset = after.seconds;
    return offset * TicksPerSecond;
}

// The result can fall outside the calendar near its ends. ToUniversalTime clamps it and UtcTicksOf
// throws.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) { return localTicks - OffsetTicksOfLocal(localTicks); }

// ---- the clock ------------------------------------------------------------------------------

struct ClockSlot {
    std::mutex mutex;
    // Shared, so that a reader can go on calling a clock that has been replaced in the meantime.
    std::shared_ptr<const DateTime::UtcClock> clock;
};

ClockSlot& Clock() {
    // Built on first use, so the clock also works while other static objects are being
    // initialised.
    static ClockSlot slot;
    return slot;
}

// ---- formatting -----------------------------------------------------------------------------

void AppendOffset(std::string& text, std::int64_t offsetTicks, int tokenLength) {
    // A zero offset gets a plus sign. Splitting the magnitude rather than the signed value keeps
    // the parts positive: -3:30 is 210 minutes, giving 3 and 30. One z writes +2, two write +02,
    // three or more write +02:00.
    text.push_back(offsetTicks >= 0 ? '+' : '-');
    const std::int64_t magnitude = offsetTicks >= 0 ? offsetTicks : -offsetTicks;
    const std::int64_t hours = magnitude / TimeSpan::TicksPerHour;
    const std::int64_t minutes = magnitude / TimeSpan::TicksPerMinute % 60;
    AppendNumber(text, hours, tokenLength <= 1 ? 1 : 2);
    if (tokenLength >= 3) {
        text.push_back(':');
        AppendNumber(text, minutes, 2);
    }
}

/// C#'s custom DateTime format with the invariant culture's names, separators and designators.
void FormatCustom(std::string& text, const DateTime& value, std::string_view format) {
    const CalendarDate date = DateOf(value.Ticks());
    const auto fraction = static_cast<std::uint64_t>(value.Ticks() % TicksPerSecond);
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        // Cases that take a single character leave this at 1; the others set how much of the
        // format they used up.
        std::size_t length = 1;
        switch (ch) {
        case 'g':
            length = RepeatCount(format, i);
            text += "A.D.";
            break;
        case 'h': {
            length = RepeatCount(format, i);
            const int hour = value.Hour() % 12;
            // Midnight and noon both show as 12, and 13 shows as 1.
            AppendNumber(text, hour == 0 ? 12 : hour, length >= 2 ? 2 : 1);
            break;
        }
        case 'H':
        case 'm':
        case 's': {
            length = RepeatCount(format, i);
            const int number = ch == 'H' ? value.Hour() : ch == 'm' ? value.Minute() : value.Second();
            AppendNumber(text, number, length >= 2 ? 2 : 1);
            break;
        }
        case 'f':
        case 'F':
            length = RepeatCount(format, i);
            // Nothing to show: the point before it goes too.
            if (!AppendFraction(text, fraction, length, ch == 'F') && !text.empty() && text.back() == '.') text.pop_back();
            break;
        case 't':
            length = RepeatCount(format, i);
            if (length == 1) text.push_back(value.Hour() < 12 ? 'A' : 'P');
            else text += value.Hour() < 12 ? "AM" : "PM";
            break;
        case 'd':
            length = RepeatCount(format, i);
            if (length <= 2) AppendNumber(text, date.day, static_cast<int>(length));
            else if (length == 3) text += AbbreviatedDayNames[static_cast<std::size_t>(value.DayOfWeek())];
            else text += DayNames[static_cast<std::size_t>(value.DayOfWeek())];
            break;
        case 'M':
            length = RepeatCount(format, i);
            if (length <= 2) AppendNumber(text, date.month, static_cast<int>(length));
            else if (length == 3) text += AbbreviatedMonthNames[static_cast<std::size_t>(date.month - 1)];
            else text += MonthNames[static_cast<std::size_t>(date.month - 1)];
            break;
        case 'y':
            length = RepeatCount(format, i);
            // One or two letters show the year within its century, so 2005 is "5" with y and "05"
            // with yy. Longer runs give the full year, padded to the run's length.
            if (length <= 2) AppendNumber(text, date.year % 100, static_cast<int>(length));
            else AppendNumber(text, date.year, static_cast<int>(length));
            break;
        case 'z': {
            length = RepeatCount(format, i);
            // An unspecified kind counts as local here, whereas K below writes nothing for it.
            const std::int64_t offset = value.Kind() == DateTimeKind::Utc ? 0 : OffsetTicksOfLocal(value.Ticks());
            AppendOffset(text, offset, static_cast<int>(length));
            break;
        }
        case 'K':
            if (value.Kind() == DateTimeKind::Utc) text.push_back('Z');
            else if (value.Kind() == DateTimeKind::Local) AppendOffset(text, OffsetTicksOfLocal(value.Ticks()), 3);
            break;
        case ':':
            text.push_back(':');
            break;
        case '/':
            text.push_back('/');
            break;
        case '\'':
        case '"':
        case '\\':
            // The returned length covers the quotes or the backslash as well, so the loop resumes
            // after the whole literal.
            length = AppendLiteral(text, format, i);
            break;
        case '%':
            // Lets a single specifier be used as a custom format: "d" alone means the short date
            // pattern, "%d" the day number. The two characters used up are the percent sign and
            // its specifier.
            FormatCustom(text, value, LoneSpecifier(format, i));
            length = 2;
            break;
        default:
            length = CharacterLength(format, i);
            text.append(format.substr(i, length));
            break;
        }
        i += length;
    }
}

/// The pattern behind a one-letter standard format of the invariant culture.
std::string_view StandardPattern(char format) {
    switch (format) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    // The seven f digits write the fraction to the tick, and K adds the kind, so nothing of the
    // value is lost in the text.
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    // GMT here and the Z of the u pattern are plain literals. ToString converts to UTC for U
    // alone, so a caller must convert a local time first for these two to be true.
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: throw FormatException(BadFormat);
    }
}

// ---- parsing --------------------------------------------------------------------------------

struct Reader {
    // A view of the caller's characters, which must outlive the reader.
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Gives a null character at the end, so the comparisons in Accept and Digits need no bounds
    // check of their own.
    char Peek() const { return pos < text.size() ? text[pos] : '\0'; }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    /// Exactly `count` decimal digits.
    bool Digits(int count, int& value) {
        // Digits read before a failure stay consumed, so a caller has to give up on false rather
        // than try another form.
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = Peek();
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
            ++pos;
        }
        return true;
    }
};

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Ticks of a fraction of a second written with any number of digits, rounded to the tick (ties to even).
bool ReadFraction(Reader& reader, std::int64_t& ticks) {
    ticks = 0;
    int digits = 0;
    int roundDigit = -1;
    bool sticky = false;
    while (reader.Peek() >= '0' && reader.Peek() <= '9') {
        const int digit = reader.Peek() - '0';
        // The first seven digits are whole ticks, the eighth decides the rounding, and later ones
        // matter only for being nonzero. "12345675" is an exact tie on an odd tick and becomes
        // 1234568; "12345665" stays 1234566.
        if (digits < 7) ticks = ticks * 10 + digit;
        else if (digits == 7) roundDigit = digit;
        else if (digit != 0) sticky = true;
        ++digits;
        ++reader.pos;
    }
    if (digits == 0) return false;
    // Scales short fractions up to ticks: ".5" becomes 5'000'000.
    for (int i = digits; i < 7; ++i) ticks *= 10;
    // ".99999999" rounds up to 10'000'000 ticks. The caller adds that to the running total, so the
    // carry reaches the seconds and even the date.
    if (roundDigit > 5 || (roundDigit == 5 && (sticky || ticks % 2 != 0))) ++ticks; // may reach a whole second
    return true;
}

// Reads yyyy-MM-dd with an optional time and an optional zone. Failures return false and leave
// result untouched; the ranges are tested before DateTicks and TimeTicks are called, because those
// throw.
bool ParseIso(std::string_view text, DateTime& result) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    Reader reader{text};
    int year = 0, month = 0, day = 0;
    if (!reader.Digits(4, year) || !reader.Accept('-') || !reader.Digits(2, month) || !reader.Accept('-') ||
        !reader.Digits(2, day) || !ValidDate(year, month, day))
        return false;
    std::int64_t ticks = DateTicks(year, month, day);
    if (reader.Accept('T') || reader.Accept(' ')) {
        int hour = 0, minute = 0, second = 0;
        if (!reader.Digits(2, hour) || !reader.Accept(':') || !reader.Digits(2, minute)) return false;
        // Seconds may be left out, but a second colon must be followed by two digits.
        if (reader.Accept(':') && !reader.Digits(2, second)) return false;
        if (hour > 23 || minute > 59 || second > 59) return false;
        ticks += TimeTicks(hour, minute, second);
        if (reader.Accept('.')) {
            std::int64_t fraction = 0;
            if (!ReadFraction(reader, fraction)) return false;
            ticks += fraction;
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offset = 0;
    if (reader.Accept('Z') || reader.Accept('z')) {
        kind = DateTimeKind::Utc;
    } else if (reader.Peek() == '+' || reader.Peek() == '-') {
        const bool negative = reader.Peek() == '-';
        ++reader.pos;
        int hours = 0, minutes = 0;
        if (!reader.Digits(2, hours)) return false;
        // The minutes and their colon are optional: +02, +0200 and +02:00 mean the same.
        if (!reader.AtEnd()) {
            reader.Accept(':');
            if (!reader.Digits(2, minutes)) return false;
        }
        // Offsets run up to 14 hours either way: +14:00 is accepted, +14:01 is not.
        if (minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
        offset = (static_cast<std::int64_t>(hours) * 60 + minutes) * TimeSpan::TicksPerMinute;
        if (negative) offset = -offset;
        kind = DateTimeKind::Local;
    }
    if (!reader.AtEnd()) return false;
    // Rounding the fraction can carry the last moment of 9999 past the end of the calendar.
    if (ticks > DateTime::MaxTicks) return false;
    if (kind == DateTimeKind::Local) {
        // The written time is ahead of UTC by the offset: 12:00+02:00 is 10:00 UTC. The result is
        // then moved to the machine's zone, so the written offset itself is not kept.
        const std::int64_t utc = ticks - offset;
        if (utc < 0 || utc > DateTime::MaxTicks) return false;
        result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    } else {
        result = DateTime(ticks, kind);
    }
    return true;
}

} // namespace

void DateTime::ThrowOutOfRange(const char* paramName, const char* message) {
    throw ArgumentOutOfRangeException(paramName, message);
}

void DateTime::ThrowInvalidKind() { throw ArgumentException("Invalid DateTimeKind value.", "kind"); }

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(DateTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second), kind) {}

// The helpers throw while the argument is being computed, before a value exists. With several bad
// parts, the language does not fix which one is reported, because the operands of + may be
// evaluated in either order.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second) + MillisecondTicks(millisecond), kind) {}

// Each of these getters splits the ticks again, so code that needs several parts does better to
// call DateOf once, as FormatCustom does.
int DateTime::Year() const { return DateOf(ticks_).year; }
int DateTime::Month() const { return DateOf(ticks_).month; }
int DateTime::Day() const { return DateOf(ticks_).day; }
int DateTime::DayOfYear() const { return DateOf(ticks_).dayOfYear; }

DateTime DateTime::AddTicks(std::int64_t value) const {
    // Compares with the room left instead of adding first. As ticks_ lies between 0 and MaxTicks,
    // neither side of the test can overflow.
    if (value > MaxTicks - ticks_ || value < -ticks_) throw ArgumentOutOfRangeException("value", DateArithmetic);
    return DateTime(ticks_ + value, kind_);
}

DateTime DateTime::Add(TimeSpan value) const { return AddTicks(value.Ticks()); }

DateTime DateTime::Subtract(TimeSpan value) const {
    const std::int64_t ticks = value.Ticks();
    // Tested directly rather than through AddTicks(-ticks), since negating the smallest 64-bit
    // value would overflow.
    if (ticks > ticks_ || ticks < ticks_ - MaxTicks) throw ArgumentOutOfRangeException("value", DateArithmetic);
    return DateTime(ticks_ - ticks, kind_);
}

namespace {

/// value units of ticksPerUnit each, to the tick (.NET 7 and later; older versions rounded to the millisecond).
std::int64_t UnitTicks(double value, std::int64_t maxUnits, std::int64_t ticksPerUnit) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(std::fabs(value) <= static_cast<double>(maxUnits)))
        throw ArgumentOutOfRangeException("value", "Value to add was out of range.");
    // Whole units are multiplied as integers, so a large value loses no precision; only the
    // fraction goes through floating point, cut toward zero. 1.5 days is 864'000'000'000 +
    // 432'000'000'000 ticks. The limit on units keeps the product within 64 bits.
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    return static_cast<std::int64_t>(whole) * ticksPerUnit +
           static_cast<std::int64_t>(fraction * static_cast<double>(ticksPerUnit));
}

} // namespace

DateTime DateTime::AddMilliseconds(double value) const {
    // The limit passed here and in the methods below is the length of the whole calendar in that
    // unit. It guards the conversion; AddTicks still checks the actual result.
    return AddTicks(UnitTicks(value, MaxDays * 86'400'000, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(UnitTicks(value, MaxDays * 86'400, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(UnitTicks(value, MaxDays * 1'440, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const { return AddTicks(UnitTicks(value, MaxDays * 24, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(UnitTicks(value, MaxDays, TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    const CalendarDate date = DateOf(ticks_);
    // Months are counted on one zero-based scale. 31 January 2024 plus one month is 24289, which
    // gives year 2024 and month 24289 - 24288 + 1 = 2; the day is then cut from 31 to 29.
    const std::int64_t total = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
    const auto year = static_cast<int>(FloorDivide(total, 12));
    const int month = static_cast<int>(total - static_cast<std::int64_t>(year) * 12) + 1;
    // Has to come before DaysInMonth, which would report the year under another parameter name.
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("months", DateArithmetic);
    const int day = std::min(date.day, DaysInMonth(year, month));
    // The remainder is the time of day, carried over unchanged along with the kind.
    return DateTime(DateTicks(year, month, day) + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int value) const {
    if (value < -10000 || value > 10000) throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    const CalendarDate date = DateOf(ticks_);
    const int year = date.year + value;
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("years", DateArithmetic);
    // 29 February 2024 plus one year becomes 28 February 2025.
    const int day = std::min(date.day, DaysInMonth(year, date.month));
    return DateTime(DateTicks(year, date.month, day) + ticks_ % TicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // An unspecified kind is taken as local time here, while ToLocalTime takes it as UTC. Calling
    // both on such a value therefore shifts it in opposite directions.
    return DateTime(Clamp(LocalToUtcTicks(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + OffsetTicksAtUtc(ticks_)), DateTimeKind::Local);
}

std::int64_t DateTime::SystemUtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Rounds down to a whole tick of 100 nanoseconds, whatever the resolution of the system clock.
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return sinceEpoch.count() + UnixEpochTicks;
}

void DateTime::SetUtcClock(UtcClock clock) {
    ClockSlot& slot = Clock();
    // An empty function becomes a null pointer, which sends UtcNow back to the system clock.
    std::shared_ptr<const UtcClock> replacement = clock ? std::make_shared<const UtcClock>(std::move(clock)) : nullptr;
    const std::lock_guard lock(slot.mutex);
    slot.clock = std::move(replacement);
}

DateTime DateTime::UtcNow() {
    ClockSlot& slot = Clock();
    std::shared_ptr<const UtcClock> clock;
    {
        // The lock covers just the copy of the pointer. The clock runs outside it, so it may
        // itself call UtcNow or SetUtcClock without deadlocking, and the copy keeps it alive if it
        // is replaced meanwhile.
        const std::lock_guard lock(slot.mutex);
        clock = slot.clock;
    }
    return DateTime(clock ? (*clock)() : SystemUtcTicks(), DateTimeKind::Utc);
}

// Goes through UtcNow, so a clock set with SetUtcClock also governs Now and Today.
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

namespace {

std::int64_t UtcTicksOf(DateTime value) {
    // Both local and unspecified values are converted from the machine's zone. Unlike
    // ToUniversalTime, a result outside the calendar throws instead of being clamped.
    const std::int64_t utc = value.Kind() == DateTimeKind::Utc ? value.Ticks() : LocalToUtcTicks(value.Ticks());
    if (utc < 0 || utc > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("offset",
                                          "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
    return utc;
}

} // namespace

std::int64_t DateTime::ToUnixTimeSeconds(DateTime value) {
    // Dividing before subtracting keeps both operands nonnegative, so times before 1970 round
    // down: half a second before it gives -1, not 0.
    return UtcTicksOf(value) / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds(DateTime value) {
    return UtcTicksOf(value) / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t min = -UnixEpochTicks / TicksPerSecond;
    constexpr std::int64_t max = MaxTicks / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow.
    if (seconds < min || seconds > max)
        throw ArgumentOutOfRangeException("seconds", "Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(seconds * TicksPerSecond + UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t perMs = TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t min = -UnixEpochTicks / perMs;
    constexpr std::int64_t max = MaxTicks / perMs - UnixEpochTicks / perMs;
    if (milliseconds < min || milliseconds > max)
        throw ArgumentOutOfRangeException("milliseconds",
                                          "Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(milliseconds * perMs + UnixEpochTicks, DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    // The month is checked before the year, so if both are wrong the month is reported.
    if (month < 1 || month > 12) throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const auto& days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[static_cast<std::size_t>(month)] - days[static_cast<std::size_t>(month - 1)];
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    if (format.empty()) format = "G";
    // Length decides the meaning: one character selects a standard pattern and throws if there is
    // none, and anything longer is read as a custom format.
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        FormatCustom(text, format[0] == 'U' ? ToUniversalTime() : *this, pattern);
    } else {
        FormatCustom(text, *this, format);
    }
    return text;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    DateTime parsed;
    if (!ParseIso(text, parsed)) {
        // On failure the caller's variable is reset to the default value, so an earlier value does
        // not survive a failed parse.
        result = DateTime();
        return false;
    }
    result = parsed;
    return true;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!TryParse(text, result))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

} // namespace Engine
