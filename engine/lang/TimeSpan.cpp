/*
 * Turns component counts, doubles and other durations into one signed 64-bit tick count, and turns
 * that count into text. Factories that take a double go through Interval, while scaling by a
 * double goes through RoundHalfEven; both end in FromDoubleTicks, which holds the range check for
 * floating-point results. The component constructors, Add and Subtract stay in 64-bit integers, so
 * their results are exact. For text, Split breaks the count into a sign and unsigned parts, which
 * the constant, general and custom writers share, so none of them meets a negative component.
 */
#include "engine/lang/TimeSpan.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/lang/Exception.h"
#include "engine/lang/FormatParts.h"

namespace Engine {
namespace {

using Detail::AppendFraction;
using Detail::AppendNumber;
using Detail::AppendLiteral;
using Detail::BadFormat;
using Detail::LoneSpecifier;
using Detail::RepeatCount;


constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";
constexpr const char* NotANumber = "TimeSpan does not accept floating point Not-a-Number values.";
// The division truncates toward zero, so a total inside these limits can be multiplied back to
// ticks without overflow. MaxSeconds is 922337203685; the .4775807 seconds left over in MaxValue
// cannot be reached from whole seconds.
constexpr std::int64_t MaxSeconds = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerSecond;
constexpr std::int64_t MinSeconds = std::numeric_limits<std::int64_t>::min() / TimeSpan::TicksPerSecond;
constexpr std::int64_t MaxMilliseconds = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = std::numeric_limits<std::int64_t>::min() / TimeSpan::TicksPerMillisecond;

/// Ticks held in a double; out of range (or NaN) is an overflow, as C#'s IntervalFromDoubleTicks.
TimeSpan FromDoubleTicks(double ticks) {
    constexpr double limit = 9223372036854775808.0; // 2^63, what long.MaxValue reads as in a double
    // Written as a negated in-range test because NaN fails both comparisons and so throws too. NaN
    // can still arrive here from valid arguments, such as a zero duration times infinity.
    if (!(ticks <= limit && ticks >= -limit)) throw OverflowException(TooLong);
    // 2^63 is one more than an int64 can hold, so casting it would be undefined. MaxValue itself
    // becomes 2^63 when converted to double, so this line lets MaxValue times 1.0 give MaxValue
    // again. The lower limit, -2^63, casts exactly.
    if (ticks == limit) return TimeSpan::MaxValue;
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

/// value * scale ticks with the fraction of a tick cut toward zero (.NET Core 3.0 and later).
TimeSpan Interval(double value, double scale) {
    // Tested first so that NaN gives an ArgumentException; infinity passes on and becomes an
    // OverflowException.
    if (std::isnan(value)) throw ArgumentException(NotANumber);
    return FromDoubleTicks(value * scale);
}

/// Math.Round: to the nearest integer, ties to even, whatever the floating-point environment says.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    // For finite input the difference lies from 0 up to 1, for negative values as well: -2.5 has
    // floor -3 and difference 0.5, and as -3 is odd the result is -2. An infinite value gives a
    // NaN difference, falls through to the last line and stays infinite, so FromDoubleTicks
    // rejects it.
    const double difference = value - floor;
    if (difference > 0.5) return floor + 1;
    if (difference < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

/// The parts of |ticks| (MinValue included, through unsigned arithmetic).
struct Parts {
    bool negative;
    std::uint64_t days;
    int hours;
    int minutes;
    int seconds;
    // Ranges from 0 to 9,999,999, so seven digits hold it exactly.
    std::uint64_t fraction; // ticks within the second
};

Parts Split(std::int64_t ticks) {
    const bool negative = ticks < 0;
    // Unsigned subtraction wraps modulo 2^64, so MinValue yields 2^63, where negating the signed
    // value would overflow.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const auto day = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    // Less than one day remains here, so the hours below need no modulo 24. For -15,000,000 ticks
    // the parts are negative, 1 second and a fraction of 5,000,000.
    const std::uint64_t time = magnitude % day;
    return Parts{negative,
                 magnitude / day,
                 static_cast<int>(time / static_cast<std::uint64_t>(TimeSpan::TicksPerHour)),
                 static_cast<int>(time / static_cast<std::uint64_t>(TimeSpan::TicksPerMinute) % 60),
                 static_cast<int>(time / static_cast<std::uint64_t>(TimeSpan::TicksPerSecond) % 60),
                 time % static_cast<std::uint64_t>(TimeSpan::TicksPerSecond)};
}

/// "c": [-][d.]hh:mm:ss[.fffffff].
std::string FormatConstant(std::int64_t ticks) {
    const Parts parts = Split(ticks);
    std::string text;
    if (parts.negative) text.push_back('-');
    if (parts.days != 0) {
        AppendNumber(text, parts.days, 1);
        text.push_back('.');
    }
    AppendNumber(text, parts.hours, 2);
    text.push_back(':');
    AppendNumber(text, parts.minutes, 2);
    text.push_back(':');
    AppendNumber(text, parts.seconds, 2);
    if (parts.fraction != 0) {
        text.push_back('.');
        AppendNumber(text, parts.fraction, 7);
    }
    return text;
}

/// "g" ([-][d:]h:mm:ss[.FFFFFFF]) and "G" ([-]d:hh:mm:ss.fffffff) in the invariant culture.
std::string FormatGeneral(std::int64_t ticks, bool full) {
    const Parts parts = Split(ticks);
    std::string text;
    if (parts.negative) text.push_back('-');
    // The full form writes the day count even when it is 0. For 1.5 seconds "G" gives
    // "0:00:00:01.5000000" and "g" gives "0:00:01.5".
    if (full || parts.days != 0) {
        AppendNumber(text, parts.days, 1);
        text.push_back(':');
    }
    AppendNumber(text, parts.hours, full ? 2 : 1);
    text.push_back(':');
    AppendNumber(text, parts.minutes, 2);
    text.push_back(':');
    AppendNumber(text, parts.seconds, 2);
    if (full) {
        text.push_back('.');
        AppendNumber(text, parts.fraction, 7);
    } else if (parts.fraction != 0) {
        text.push_back('.');
        AppendFraction(text, parts.fraction, 7, true);
    }
    return text;
}

/// C#'s custom TimeSpan format: d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF,
/// quoted literals, "\x" escapes and "%x" for a lone specifier. Any other character is an error,
/// and the sign is never written.
void FormatCustom(std::string& text, const Parts& parts, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        // Each case sets this to the number of format characters it used up, and the loop advances
        // by it.
        std::size_t length = 1;
        switch (ch) {
        case 'h':
        case 'm':
        case 's': {
            length = RepeatCount(format, i);
            if (length > 2) throw FormatException(BadFormat);
            const int value = ch == 'h' ? parts.hours : ch == 'm' ? parts.minutes : parts.seconds;
            // The run length is the minimum digit count: 5 hours show as "5" for "h" and "05" for
            // "hh".
            AppendNumber(text, value, static_cast<int>(length));
            break;
        }
        case 'd':
            length = RepeatCount(format, i);
            if (length > 8) throw FormatException(BadFormat);
            AppendNumber(text, parts.days, static_cast<int>(length));
            break;
        case 'f':
        case 'F':
            length = RepeatCount(format, i);
            AppendFraction(text, parts.fraction, length, ch == 'F');
            break;
        case '\'':
        case '"':
        case '\\':
            length = AppendLiteral(text, format, i);
            break;
        case '%':
            // The specifier after the percent sign is formatted by a nested call, then both
            // characters are skipped together.
            FormatCustom(text, parts, LoneSpecifier(format, i));
            length = 2;
            break;
        default:
            throw FormatException(BadFormat);
        }
        i += length;
    }
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) {
    // Widening before multiplying keeps the sum from overflowing for any int arguments. Components
    // may have mixed signs, as only the total is checked: 1 hour and -30 minutes make 1800
    // seconds.
    const std::int64_t total = static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
    if (total > MaxSeconds || total < MinSeconds) throw ArgumentOutOfRangeException({}, TooLong);
    ticks_ = total * TicksPerSecond;
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Even extreme int arguments stay near 1.9e17 here, well inside 64 bits, so the range check
    // below sees the true total.
    const std::int64_t total = (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
                                static_cast<std::int64_t>(minutes) * 60 + seconds) *
                                   1000 +
                               milliseconds;
    if (total > MaxMilliseconds || total < MinMilliseconds) throw ArgumentOutOfRangeException({}, TooLong);
    ticks_ = total * TicksPerMillisecond;
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, TicksPerDay); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    std::int64_t result = 0;
    // The builtin reports overflow instead of performing an undefined signed addition.
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    std::int64_t result = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw OverflowException(TooLong);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // -2^63 has no positive counterpart in 64 bits, so this one value must be refused before the
    // minus sign is applied.
    if (ticks_ == MinValue.ticks_) throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == MinValue.ticks_)
        throw OverflowException("The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
                                "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Multiply(double factor) const {
    if (std::isnan(factor)) throw ArgumentException(NotANumber, "factor");
    // Tick counts beyond 2^53, about 28.5 years, may lose their lowest digits in the conversion to
    // double. Ties go to even: 3 ticks times 0.5 give 2, and so do 5 ticks times 0.5.
    return FromDoubleTicks(RoundHalfEven(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::Divide(double divisor) const {
    if (std::isnan(divisor)) throw ArgumentException(NotANumber, "divisor");
    // A zero divisor yields infinity, or NaN for a zero duration, and both end as an
    // OverflowException.
    return FromDoubleTicks(RoundHalfEven(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const { return FormatConstant(ticks_); }

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) return FormatConstant(ticks_);
    // A single character is read as a standard format, so "h" alone throws; "%h" is two characters
    // and reaches the custom writer.
    if (format.size() == 1) {
        switch (format[0]) {
        case 'c':
        case 't':
        case 'T':
            return FormatConstant(ticks_);
        case 'g':
            return FormatGeneral(ticks_, false);
        case 'G':
            return FormatGeneral(ticks_, true);
        default:
            throw FormatException(BadFormat);
        }
    }
    std::string text;
    FormatCustom(text, Split(ticks_), format);
    return text;
}

} // namespace Engine
