// How the pieces fit: every number is first turned into a NumberBuffer (significant digits, a
// decimal scale, a sign), already rounded where the format needs it; one formatter per C# format
// then lays those digits out. Rounding goes through std::to_chars, which is correctly rounded but
// breaks exact ties to even; C# breaks them away from zero, so a possible exact tie is detected
// from the binary exponent and re-rounded by hand on the exact decimal expansion.
//
// Parsing follows the same split: a scanner that walks the text the way C#'s NumberStyles allow
// and collects digits and scale, then one conversion per target type (std::from_chars for the
// floating types, checked integer arithmetic for the integers). Nothing here reads the C locale.

#include "engine/lang/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/FormatParts.h"

namespace Engine::Text {
namespace {

constexpr const char* BadFormatSpecifier = "Format specifier was invalid.";

// The default text keeps positional form up to this decimal scale (or the digit count, when longer),
// as .NET Core 3.0+ does with its round-trip digits; custom formats still see 15 or 7 digits first.
constexpr int DoubleGeneralDigits = 17;
// Used as the largest scale that stays positional when no digit count is given: a float 1e8 (scale
// 9) prints as "100000000", while 1e9 (scale 10) switches to "1E+09".
constexpr int SingleGeneralDigits = 9;
// Custom formats take 15 significant digits so that binary noise stays out of the text: 0.1 is
// then the single digit 1 instead of a long expansion.
constexpr int DoubleCustomDigits = 15;
constexpr int SingleCustomDigits = 7;
// Invariant culture: decimal digits of "F", "N", "P", "C" and of "E" when none are given.
constexpr int DefaultDecimalDigits = 2;
// Counts the digits after the point; the formatter adds one for the digit before it, so a plain
// "E" rounds to seven significant digits.
constexpr int DefaultExponentDigits = 6;
// A format may come from data: a digit count past this is refused rather than building a huge text.
constexpr int MaxPrecision = 99;
// No double has more than 767 significant or 1074 fractional digits; beyond that only zeros follow.
constexpr int MaxSignificantDigits = 800;
constexpr int MaxFractionDigits = 1100;

// Two UTF-8 bytes, so the scanner compares it as a prefix and steps over both bytes; comparing a
// single char would never match it.
constexpr std::string_view CurrencySymbol = "\xC2\xA4"; // the invariant culture's "¤"
constexpr std::string_view PerMilleSymbol = "\xE2\x80\xB0"; // "‰"
// Compared byte for byte by the symbol parser, since case folding applies to ASCII letters alone.
constexpr std::string_view InfinitySymbol = "\xE2\x88\x9E"; // "∞"

/// A number as digits: value = 0.d1d2d3... x 10^scale, without leading or trailing zeros.
struct NumberBuffer {
    // ASCII digits, most significant first. Empty means zero, and the formatters test for that
    // rather than looking for a '0'.
    std::string digits;
    // Number of digits before the decimal point, or minus the count of zeros right after it:
    // 123.45 is "12345" with scale 3, and 0.0012 is "12" with scale -2.
    int scale = 0;
    bool negative = false;
    bool floating = false; // floating-point zeros keep their sign, integer ones never have one

    char Digit(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Plain ASCII tests are used here instead of the <cctype> functions, which depend on the C locale
// and are undefined for negative char values such as UTF-8 bytes.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Space plus tab through carriage return. Unicode spaces that take several UTF-8 bytes do not
// count as white space.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Dropping trailing zeros does not change the value because the scale counts from the front:
// "1200" with scale 4 becomes "12" with scale 4. A zero gets scale 0, so that later scale
// arithmetic starts from one fixed form.
void StripTrailingZeros(NumberBuffer& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

/// C#'s ParseFormatSpecifier: a letter with an optional digit count is a standard format, anything
/// else is a custom format (returned as '\0'); the empty format is "G". A digit count above
/// MaxPrecision throws FormatException.
char ParseFormatSpecifier(std::string_view format, int& digits) {
    // -1 stands for "no count given" and must stay distinct from 0: "F" falls back to two
    // decimals, while "F0" asks for none.
    digits = -1;
    if (format.empty()) return 'G';
    const char c = format[0];
    if (IsAsciiLetter(c)) {
        if (format.size() == 1) return c;
        std::size_t i = 1;
        int n = 0;
        while (i < format.size() && IsDigit(format[i])) {
            // The running value is clamped to MaxPrecision + 1, so a very long digit run cannot
            // overflow the int and still ends up above the limit: "F1234" goes 1, 12, 100, 100 and
            // is refused.
            n = std::min(n * 10 + (format[i++] - '0'), MaxPrecision + 1);
        }
        // The count must reach the end of the format or a NUL. "F2" is a standard format; "F2x"
        // fails here and falls through to be treated as a custom format, with `digits` still -1.
        if (i == format.size() || format[i] == '\0') {
            if (n > MaxPrecision) {
                throw FormatException("The format \"" + std::string(format.substr(0, i)) + "\" asks for more than " +
                                      std::to_string(MaxPrecision) + " digits.");
            }
            digits = n;
            return c;
        }
    }
    // A format that begins with NUL counts as empty and so means "G". For everything else '\0'
    // tells the caller to run the custom formatter.
    return c == '\0' ? 'G' : '\0';
}

// ---- digits of binary floating-point values -------------------------------------------------

/// Reads std::to_chars fixed output ("123.4500", "0.0012") of a non-negative value.
NumberBuffer FromFixedChars(std::string_view text) {
    // For "0.0012" the collected digits are "00012" with one integer digit; the first nonzero
    // digit is at index 3, which gives digits "12" and scale 1 - 3 = -2.
    NumberBuffer number;
    number.floating = true;
    std::string all;
    // -1 means that no point was seen. Output with precision 0 has none, and then the whole text
    // is the integer part.
    int integerDigits = -1;
    for (char c : text) {
        if (c == '.') integerDigits = static_cast<int>(all.size());
        else all.push_back(c);
    }
    if (integerDigits < 0) integerDigits = static_cast<int>(all.size());
    const std::size_t first = all.find_first_not_of('0');
    // A value that rounded away, such as "0.00", returns with no digits and scale 0; the caller
    // puts the sign back.
    if (first == std::string::npos) return number;
    number.digits = all.substr(first);
    number.scale = integerDigits - static_cast<int>(first);
    StripTrailingZeros(number);
    return number;
}

/// Reads std::to_chars scientific output ("1.2345e+05") of a non-negative value.
NumberBuffer FromScientificChars(std::string_view text) {
    // "1.2345e+05" yields digits "12345", and the exponent 5 becomes scale 6, because the buffer
    // places the point before the first digit and not after it. The text must contain an 'e',
    // which scientific output of a finite value has.
    NumberBuffer number;
    number.floating = true;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') number.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars accepts a leading '-' but not a '+', so the plus sign has to go first or the
    // exponent would stay 0.
    if (!exponentText.empty() && exponentText[0] == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) return NumberBuffer{{}, 0, false, true};
    number.digits.erase(0, first);
    number.scale = exponent + 1 - static_cast<int>(first);
    StripTrailingZeros(number);
    return number;
}

// Produces the fewest digits that read back as the same F. The type matters: as a float, 0.1f is
// the digit "1", but widened to double it would need "10000000149011612".
template <typename F>
NumberBuffer ShortestDigits(F value) {
    NumberBuffer number;
    // Zero skips the conversion and keeps an empty digit string; the sign is still taken below.
    if (value != 0) {
        std::array<char, 64> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                          std::chars_format::scientific);
        number = FromScientificChars(std::string_view(buffer.data(), result.ptr - buffer.data()));
    }
    number.floating = true;
    // std::signbit also sees the sign of -0.0, which a comparison with zero would miss, so
    // negative zero prints as "-0".
    number.negative = std::signbit(value);
    return number;
}

/// The exponent e of value = m * 2^e with m odd (value finite and not zero).
int OddMantissaExponent(double value) {
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    return exponent - 53 + std::countr_zero(mantissa);
}

/// C#'s RoundNumber: keeps `pos` digits, rounding up when the first dropped digit is 5 or more.
/// On exact digits that is half away from zero.
void RoundNumber(NumberBuffer& number, int pos) {
    std::string& dig = number.digits;
    int i = 0;
    const int length = static_cast<int>(dig.size());
    while (i < pos && i < length) ++i;
    // Just the first dropped digit is looked at, so the digits must be exact or already rounded to
    // this place. Digits that were rounded earlier pass through unchanged, since nothing is left
    // to drop.
    if (i == pos && i < length && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            ++dig[i - 1];
        } else {
            // A carry ran through every kept digit. With "995" at scale 1 (9.95) and two digits
            // kept, both nines fall away, the digits become "1" and the scale 2, which is 10.
            ++number.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    if (i == 0) {
        // An integer that rounds to zero loses its sign, but a floating value keeps it: -0.001
        // with "F2" gives "-0.00".
        if (!number.floating) number.negative = false;
        number.scale = 0;
    }
    dig.resize(i);
}

/// The exact decimal expansion of a finite double (a binary fraction always ends in decimal).
NumberBuffer ExactDigits(double value) {
    // A value m * 2^-k needs exactly k decimals, because 2^-k equals 5^k / 10^k. For 0.125 the
    // exponent is -3, and precision 3 prints it in full. Values with an exponent of 0 or more are
    // whole numbers and need no decimals.
    const int exponent = OddMantissaExponent(value);
    // Large enough for the longest cases: 1074 decimals for the smallest subnormal, or 309 integer
    // digits for the largest double.
    std::array<char, 1600> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, exponent < 0 ? -exponent : 0);
    return FromFixedChars(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

/// `count` significant digits, rounded half away from zero on the exact value.
NumberBuffer SignificantDigits(double value, int count) {
    // `count` must be at least 1, because the precision passed to to_chars is the number of digits
    // after the first one.
    NumberBuffer number;
    if (value != 0) {
        count = std::min(count, MaxSignificantDigits);
        std::array<char, MaxSignificantDigits + 32> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                          std::chars_format::scientific, count - 1);
        number = FromScientificChars(std::string_view(buffer.data(), result.ptr - buffer.data()));
        // value * 10^k has a fraction of exactly one half only when value = odd * 2^-(k+1); k is the
        // cut's decimal position, one lower when to_chars carried into a new leading digit.
        const int exponent = OddMantissaExponent(value);
        // Number of decimals kept after the point; negative when the rounding happens left of it.
        // For 2.5 with one digit, to_chars yields 2, the scale is 1 and the cut 0; the binary
        // exponent is -1 = -(0 + 1), so this is a possible tie.
        const int cut = count - number.scale;
        // The test may also accept values that are no tie. That costs time but not correctness,
        // since the fallback rounds the exact digits. It must not miss a real tie: 9.5 with one
        // digit carries to 10, the cut drops to -1, and the second comparison (-1 = -(-1 + 2))
        // catches it.
        const bool possibleTie = exponent >= 0 ? cut < 0 : (exponent == -(cut + 1) || exponent == -(cut + 2));
        if (possibleTie) {
            // For 2.5 the exact digits are "25" with scale 1; keeping one digit rounds up to 3,
            // where to_chars had chosen the even 2.
            number = ExactDigits(value);
            RoundNumber(number, count);
        }
    }
    number.floating = true;
    // The digits were made from the absolute value, and the buffer may have been replaced above,
    // so the sign has to be set last.
    number.negative = std::signbit(value);
    return number;
}

/// `count` digits after the decimal point, rounded half away from zero on the exact value.
NumberBuffer FractionDigits(double value, int count) {
    NumberBuffer number;
    if (value != 0) {
        count = std::min(count, MaxFractionDigits);
        // value * 10^count ends in exactly one half just when the odd mantissa is divided by
        // 2^(count + 1). For 0.125 with two decimals the exponent is -3 = -(2 + 1), so it is
        // rounded by hand to 0.13; to_chars would give 0.12.
        if (OddMantissaExponent(value) == -(count + 1)) {
            number = ExactDigits(value);
            // The scale is the number of integer digits, so adding `count` turns a count of
            // decimals into a position in the digit string. It works for negative scales too.
            RoundNumber(number, number.scale + count);
        } else {
            std::array<char, 1600> buffer;
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                              std::chars_format::fixed, count);
            // Without a tie there is one nearest result, and the rounding of to_chars agrees with
            // C#'s.
            number = FromFixedChars(std::string_view(buffer.data(), result.ptr - buffer.data()));
        }
    }
    number.floating = true;
    number.negative = std::signbit(value);
    return number;
}

// Trailing zeros are held in the scale: 1200 becomes "12" with scale 4. `negative` is dropped for
// zero, so an integer cannot print as "-0".
NumberBuffer IntegerDigits(std::uint64_t magnitude, bool negative) {
    NumberBuffer number;
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    number.digits.assign(buffer.data(), result.ptr);
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    StripTrailingZeros(number);
    if (number.digits.empty()) number.negative = false;
    return number;
}

// ---- standard formats -----------------------------------------------------------------------

void AppendExponent(std::string& text, int value, char exponentChar, int minDigits, bool positiveSign) {
    text.push_back(exponentChar);
    if (value < 0) {
        text.push_back('-');
        value = -value;
    } else if (positiveSign) {
        text.push_back('+');
    }
    Detail::AppendNumber(text, value, minDigits);
}

void AppendGrouped(std::string& text, std::string_view integerPart) {
    const std::size_t length = integerPart.size();
    for (std::size_t i = 0; i < length; ++i) {
        // The digits still to be written decide where a comma goes. In "1234567" that is before
        // index 1 (six left) and index 4 (three left), giving "1,234,567"; the test on i keeps
        // "123" from starting with a comma.
        if (i != 0 && (length - i) % 3 == 0) text.push_back(',');
        text.push_back(integerPart[i]);
    }
}

// Copies digits without rounding, so the number must already be cut to `decimals` places. Anything
// beyond them would simply be left out.
void AppendFixed(std::string& text, const NumberBuffer& number, int decimals, bool groups) {
    int digPos = number.scale;
    std::size_t d = 0;
    // Reading past the last digit gives '0', which restores the zeros the buffer strips: "12" with
    // scale 4 is written as 1200, and 1.5 with two decimals as 1.50.
    auto next = [&]() { return d < number.digits.size() ? number.digits[d++] : '0'; };
    if (digPos > 0) {
        std::string integerPart;
        integerPart.reserve(static_cast<std::size_t>(digPos));
        for (int i = 0; i < digPos; ++i) integerPart.push_back(next());
        if (groups) AppendGrouped(text, integerPart);
        else text += integerPart;
    } else {
        text.push_back('0');
    }
    if (decimals > 0) {
        text.push_back('.');
        // A negative scale means zeros between the point and the first digit. For 0.0012 with four
        // decimals, two zeros are written here and "12" fills the remaining two places.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            text.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) text.push_back(next());
    }
}

// `digits` counts the digit before the point as well. With "E2" it is 3, and 1234.5 comes out as
// "1.23E+003".
void AppendScientific(std::string& text, const NumberBuffer& number, int digits, char exponentChar) {
    std::size_t d = 0;
    auto next = [&]() { return d < number.digits.size() ? number.digits[d++] : '0'; };
    text.push_back(next());
    if (digits != 1) text.push_back('.');
    while (--digits > 0) text.push_back(next());
    // The buffer's point stands before the first digit and the text's point after it, hence scale
    // - 1. Zero has scale 0 and would otherwise show an exponent of -1.
    AppendExponent(text, number.digits.empty() ? 0 : number.scale - 1, exponentChar, 3, true);
}

void AppendGeneral(std::string& text, const NumberBuffer& number, int maxDigits, char exponentChar) {
    int digPos = number.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays positional; 0.00001 has scale -4 and becomes "1E-05". At the
    // upper end a scale equal to `maxDigits` is still written out in full.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t d = 0;
    if (digPos > 0) {
        do {
            text.push_back(d < number.digits.size() ? number.digits[d++] : '0');
        } while (--digPos > 0);
    } else {
        text.push_back('0');
    }
    // No padding here: the point appears when digits remain or when zeros must come before them,
    // so 5 is "5" and 0.05 is "0.05".
    if (d < number.digits.size() || digPos < 0) {
        text.push_back('.');
        for (; digPos < 0; ++digPos) text.push_back('0');
        text.append(number.digits, d);
    }
    if (scientific) AppendExponent(text, number.scale - 1, exponentChar, 2, true);
}

/// C#'s NumberToString: lays out digits that the caller already rounded for the format.
std::string NumberToString(NumberBuffer& number, char format, int digits) {
    // Changes `number` in place. The RoundNumber calls below find nothing to cut in floating
    // values, which were rounded from their exact digits before; for integers they do the real
    // rounding, as in 1250 with "E1", which gives "1.3E+003".
    std::string text;
    switch (format) {
    case 'C':
    case 'c': {
        if (digits < 0) digits = DefaultDecimalDigits;
        RoundNumber(number, number.scale + digits);
        // Invariant culture: "¤n" and "(¤n)".
        if (number.negative) text.push_back('(');
        text += CurrencySymbol;
        AppendFixed(text, number, digits, true);
        if (number.negative) text.push_back(')');
        return text;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (digits < 0) digits = DefaultDecimalDigits;
        RoundNumber(number, number.scale + digits);
        if (number.negative) text.push_back('-');
        AppendFixed(text, number, digits, format == 'N' || format == 'n');
        return text;
    }
    case 'E':
    case 'e': {
        if (digits < 0) digits = DefaultExponentDigits;
        ++digits;
        RoundNumber(number, digits);
        if (number.negative) text.push_back('-');
        AppendScientific(text, number, digits, format);
        return text;
    }
    case 'G':
    case 'g': {
        if (digits < 1) digits = static_cast<int>(number.digits.size());
        RoundNumber(number, digits);
        if (number.negative) text.push_back('-');
        AppendGeneral(text, number, digits, format == 'G' ? 'E' : 'e');
        return text;
    }
    case 'P':
    case 'p': {
        if (digits < 0) digits = DefaultDecimalDigits;
        // Moving the scale by two multiplies by 100 without touching the digits. It has to come
        // before the rounding position is computed, so that `digits` counts decimals of the
        // percentage: 0.1234 becomes "12.34 %".
        number.scale += 2;
        RoundNumber(number, number.scale + digits);
        // Invariant culture: "n %" and "-n %".
        if (number.negative) text.push_back('-');
        AppendFixed(text, number, digits, true);
        text += " %";
        return text;
    }
    default:
        throw FormatException(BadFormatSpecifier);
    }
}

// ---- custom formats ("0.00", "#,##0", "0.0E+00", "pos;neg;zero") -----------------------------

/// Whether `src` is still inside the format (a NUL ends it early, as in C#).
bool InFormat(std::string_view format, std::size_t src) { return src < format.size() && format[src] != '\0'; }

/// Steps `src` past the rest of the quoted or escaped literal that `opener`, just read, begins.
void SkipLiteral(std::string_view format, std::size_t& src, char opener) {
    // A backslash covers one following character; a quote runs through its closing partner, or to
    // the end of the format when there is none. This keeps a ';' or '0' inside a literal from
    // being read as format syntax.
    if (opener == '\\') {
        if (InFormat(format, src)) ++src;
        return;
    }
    while (InFormat(format, src) && format[src++] != opener) {
    }
}

/// Start of the format section for positive (0), negative (1) or zero (2) values.
std::size_t FindSection(std::string_view format, int section) {
    // The result 0 also means "section missing or empty". The first section then serves for
    // negative and zero values, and the formatter relies on that value to decide whether it must
    // write the minus sign itself.
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        const char ch = format[src++];
        switch (ch) {
        case '\'':
        case '"':
        case '\\':
            SkipLiteral(format, src, ch);
            break;
        case ';':
            if (--section != 0) break;
            // In "pos;neg;zero", asking for section 2 returns index 8. In "0;;z", asking for
            // section 1 finds another ';' at once and falls back to the first section.
            if (InFormat(format, src) && format[src] != ';') return src;
            return 0;
        case '\0':
            return 0;
        default:
            break;
        }
    }
}

bool StartsWithAt(std::string_view text, std::size_t pos, std::string_view prefix) {
    return text.substr(pos).starts_with(prefix);
}

/// C#'s NumberToStringFormat over already-produced digits (15 or 7 significant for floats).
std::string NumberToStringFormat(NumberBuffer& number, std::string_view format) {
    // Works in two passes. The first counts placeholders and finds the scaling, grouping and
    // exponent marks, so that the number can be rounded; the second walks the same section again
    // and writes text. Both passes must agree on which characters are literals.
    int digitCount = 0;
    int decimalPos = -1;
    // This largest int stands for "no '0' placeholder seen". Otherwise it holds the index of the
    // first '0' among the placeholders, while lastDigit is the index just after the last one.
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;

    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    // Runs a second time when rounding leaves no digits and the format has a separate zero
    // section: 0.001 with "0.00;neg;zero" gives "zero". The counters are reset because they
    // describe the section just read. The second round finds the digits empty and leaves the loop.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        std::size_t src = section;
        while (InFormat(format, src) && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma has a meaning only after a placeholder and before the point; elsewhere
                // it is ignored. Its role is settled after the scan, since that depends on what
                // follows it.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        // A second comma at another place shows that the earlier one stood between
                        // placeholders, so it asks for grouping. The new one may still be a
                        // scaling comma, as in "#,##0,".
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
            case '\\':
                SkipLiteral(format, src, ch);
                break;
            case 'E':
            case 'e':
                // 'E' starts an exponent only when zeros follow, with or without a sign. The zeros
                // are skipped here so that they do not count as digit placeholders.
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    while (++src < format.size() && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                if (StartsWithAt(format, src - 1, PerMilleSymbol)) {
                    scaleAdjust += 3;
                    src += PerMilleSymbol.size() - 1;
                }
                break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point, or at the end of the integer part, divide by 1000
            // apiece. With "0,," the number 1234567 loses six from its scale and prints as "1".
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Scientific layouts keep one significant digit per placeholder. Otherwise it is the
            // integer digits plus the placeholders after the point: 3.14159 with "0.00" gives 1 +
            // 3 - 1 = 3, so "314" is kept.
            const int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos);
            if (number.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here on both marks are counted from the decimal point, positive to its left. For
    // "#,##0.00" firstDigit becomes 1 and lastDigit -2: zeros are forced from position 1 down to
    // the second decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos;
    int adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the position of the next digit, counting down through the point at 0. adjust
        // compares integer digits with integer placeholders: 1234 with "0" gives 3 surplus digits,
        // while 12 with "0000" gives -2, two placeholders without a digit.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }

    // Positions (counted from the decimal point) after which a group separator goes.
    std::vector<int> thousandsSepPos;
    int thousandsSepCtr = -1;
    if (thousandSeps) {
        // With a negative adjust this leaves the integer digits the number really has; the maximum
        // with firstDigit then adds forced zeros, so padded numbers are grouped as well.
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        // Strictly greater, so no separator is planned before the leading digit: seven digits give
        // positions 3 and 6, six digits only 3. The list is used from its back, because the text
        // is written from the left.
        for (int groupTotal = 3; numDigits > groupTotal; groupTotal += 3) {
            thousandsSepPos.push_back(groupTotal);
            ++thousandsSepCtr;
        }
    }

    std::string text;
    // Just the first section gets an automatic minus; a negative section supplies its own marks,
    // so -5 with "0.00;(0.00)" is "(5.00)". A scale of 0 is left to the end of the function, when
    // it is known whether anything was written.
    if (number.negative && section == 0 && number.scale != 0) text.push_back('-');
    bool decimalWritten = false;
    std::size_t cur = 0;
    // Must be called after a digit is written and before digPos is lowered, because it compares
    // the position of that digit.
    auto maybeGroup = [&]() {
        if (thousandSeps && digPos > 1 && thousandsSepCtr >= 0 &&
            digPos == thousandsSepPos[static_cast<std::size_t>(thousandsSepCtr)] + 1) {
            text.push_back(',');
            --thousandsSepCtr;
        }
    };

    std::size_t src = section;
    while (InFormat(format, src) && format[src] != ';') {
        char ch = format[src++];
        // Surplus integer digits are written in front of the first placeholder or the point.
        // Including '.' matters for formats such as ".00", where 12.5 still prints as "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                text.push_back(cur < number.digits.size() ? number.digits[cur++] : '0');
                maybeGroup();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            if (adjust < 0) {
                ++adjust;
                // This placeholder lies left of the number's first digit: a '0' is written from
                // the first '0' placeholder onward, and nothing before it. So 12 gives "0012" with
                // "0000" and "12" with "####".
                ch = digPos <= firstDigit ? '0' : '\0';
            } else {
                // Real digits come first; after they run out, zeros are written up to the last '0'
                // placeholder, and later '#' places stay empty.
                ch = cur < number.digits.size() ? number.digits[cur++] : digPos > lastDigit ? '0' : '\0';
            }
            if (ch != '\0') {
                text.push_back(ch);
                maybeGroup();
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten) break; // repeated points are not echoed
            // The point is written only if something follows it: a forced zero, or a remaining
            // digit with a placeholder to take it. With "0.##", 3 is "3" and 3.5 is "3.5".
            if (lastDigit < 0 || (decimalPos < digitCount && cur < number.digits.size())) {
                text.push_back('.');
                decimalWritten = true;
            }
            break;
        case '%':
            text.push_back('%');
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (InFormat(format, src) && format[src] != ch) text.push_back(format[src++]);
            if (InFormat(format, src)) ++src;
            break;
        case '\\':
            if (InFormat(format, src)) text.push_back(format[src++]);
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int i = 0;
            if (scientific) {
                if (src < format.size() && format[src] == '0') {
                    ++i; // "E0" reads as "E-0"
                } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0') {
                } else {
                    text.push_back(ch);
                    break;
                }
                while (++src < format.size() && format[src] == '0') ++i;
                // Limits the zero padding of the exponent, however many zeros the format holds.
                if (i > 10) i = 10;
                // The exponent makes up for the integer placeholders: 12345 with "0.00E+00" has
                // scale 5 and one integer placeholder, so it prints as "1.23E+04".
                const int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
                AppendExponent(text, exponent, ch, i, positiveSign);
                // One exponent is written per number; a later 'E' with its sign and zeros is then
                // copied as literal text by the branch below.
                scientific = false;
            } else {
                text.push_back(ch);
                if (src < format.size()) {
                    if (format[src] == '+' || format[src] == '-') text.push_back(format[src++]);
                    while (src < format.size() && format[src] == '0') text.push_back(format[src++]);
                }
            }
            break;
        }
        default:
            if (StartsWithAt(format, src - 1, PerMilleSymbol)) {
                text += PerMilleSymbol;
                src += PerMilleSymbol.size() - 1;
            } else {
                text.push_back(ch);
            }
            break;
        }
    }
    // Adds the sign held back above. The check for empty text avoids a lone "-", for example for
    // -0.3 with "#", which writes no digit at all.
    if (number.negative && section == 0 && number.scale == 0 && !text.empty()) text.insert(text.begin(), '-');
    return text;
}

// ---- entry points ---------------------------------------------------------------------------

template <typename F>
std::string FormatFloating(F value, std::string_view format) {
    constexpr bool single = std::is_same_v<F, float>;
    // NaN and the infinities return before the format is looked at, so even an invalid format is
    // accepted for them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const double exact = static_cast<double>(value); // widening is exact: same binary value
    int digits = 0;
    char fmt = ParseFormatSpecifier(format, digits);
    NumberBuffer number;
    switch (fmt) {
    case '\0':
        number = SignificantDigits(exact, single ? SingleCustomDigits : DoubleCustomDigits);
        return NumberToStringFormat(number, format);
    case 'R':
    case 'r':
        // Round-trip is the shortest "G" form with the case of the exponent letter kept. Any digit
        // count after 'R' is discarded.
        fmt = fmt == 'R' ? 'G' : 'g';
        digits = -1;
        [[fallthrough]];
    case 'G':
    case 'g':
        if (digits <= 0) {
            // Takes `value` and not the widened `exact`, otherwise a float would print the digits
            // of a double. "G0" comes here just like a plain "G".
            number = ShortestDigits(value);
            // The larger of both numbers keeps RoundNumber from cutting a digit and sets where
            // scientific form begins: a double 1e16 is written out, 1e17 becomes "1E+17".
            digits = std::max(static_cast<int>(number.digits.size()), single ? SingleGeneralDigits : DoubleGeneralDigits);
        } else {
            number = SignificantDigits(exact, digits);
        }
        break;
    case 'E':
    case 'e':
        number = SignificantDigits(exact, (digits < 0 ? DefaultExponentDigits : digits) + 1);
        break;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
    case 'C':
    case 'c':
        number = FractionDigits(exact, digits < 0 ? DefaultDecimalDigits : digits);
        break;
    case 'P':
    case 'p':
        // The later shift by two places turns two of these decimals into integer digits, so two
        // more must be correctly rounded here.
        number = FractionDigits(exact, (digits < 0 ? DefaultDecimalDigits : digits) + 2);
        break;
    default:
        throw FormatException(BadFormatSpecifier);
    }
    return NumberToString(number, fmt, digits);
}

std::string PlainDecimal(std::uint64_t magnitude, bool negative, int minDigits) {
    std::array<char, 24> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    const auto length = static_cast<int>(result.ptr - buffer.data());
    std::string text;
    // The minus does not count towards `minDigits`: -5 with "D3" is "-005". A count of -1 or 0
    // pads nothing.
    if (negative) text.push_back('-');
    if (minDigits > length) text.append(static_cast<std::size_t>(minDigits - length), '0');
    text.append(buffer.data(), result.ptr);
    return text;
}

// `magnitude` and `negative` serve the decimal formats, while `bits` holds the two's complement
// pattern for "X", so -1 prints as sixteen F digits and without a sign.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::uint64_t bits, std::string_view format) {
    int digits = 0;
    const char fmt = ParseFormatSpecifier(format, digits);
    const char upper = IsAsciiLetter(fmt) ? static_cast<char>(fmt & ~0x20) : fmt;
    // "G" without a count is the plain number, but "G5" goes on to the general formatter and may
    // turn scientific: 123456 gives "1.2346E+05". "D" ends here with or without a count.
    if (upper == 'G' ? digits < 1 : upper == 'D') return PlainDecimal(magnitude, negative, digits);
    if (upper == 'X') {
        std::array<char, 24> buffer;
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
        std::string text;
        const auto length = static_cast<int>(result.ptr - buffer.data());
        if (digits > length) text.append(static_cast<std::size_t>(digits - length), '0');
        for (const char* p = buffer.data(); p != result.ptr; ++p) {
            // std::to_chars writes lowercase hexadecimal letters, so they are raised here for 'X'.
            text.push_back(fmt == 'X' && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p);
        }
        return text;
    }
    NumberBuffer number = IntegerDigits(magnitude, negative);
    if (fmt == '\0') return NumberToStringFormat(number, format);
    if (upper == 'R') throw FormatException(BadFormatSpecifier); // round-trip is for floating types only
    return NumberToString(number, fmt, digits);
}

// ---- parsing --------------------------------------------------------------------------------

/// What the scanner read: value = 0.digits x 10^scale.
struct ParsedNumber {
    std::string digits;
    // Wide enough for a scanned exponent, which can reach almost ten billion and would overflow an
    // int.
    long long scale = 0;
    bool negative = false;
};

constexpr unsigned DefinedStyles = 0x3FF;

// An unusable style throws, even though the callers are Try functions; these return false for
// unreadable text only.
void ValidateIntegerStyles(NumberStyles styles) {
    const auto bits = static_cast<unsigned>(styles);
    if ((bits & ~DefinedStyles) != 0)
        throw ArgumentException("An undefined NumberStyles value is being used.", "style");
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier) && (bits & ~515u) != 0)
        throw ArgumentException("With the AllowHexSpecifier bit set in the enum bit field, the only other valid bits "
                                "that can be combined into the enum value must be a subset of those in HexNumber.",
                                "style");
}

void ValidateFloatingStyles(NumberStyles styles) {
    if ((static_cast<unsigned>(styles) & ~DefinedStyles) != 0)
        throw ArgumentException("An undefined NumberStyles value is being used.", "style");
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier))
        throw ArgumentException("The number style AllowHexSpecifier is not supported on floating point data types.",
                                "style");
}

/// Whether only NUL characters remain from `pos` on (C# accepts those as an end of text).
bool AtEnd(std::string_view text, std::size_t pos) {
    for (; pos < text.size(); ++pos) {
        if (text[pos] != '\0') return false;
    }
    return true;
}

/// C#'s TryParseNumber for the invariant culture: signs "+" and "-", point ".", group ",", "¤".
bool ScanNumber(std::string_view text, NumberStyles styles, bool integerKind, ParsedNumber& number) {
    // A sign and an opening parenthesis share StateSign, so "(-5)" is refused. StateParens means
    // that a closing parenthesis is still due.
    constexpr int StateSign = 1, StateParens = 2, StateDigits = 4, StateNonZero = 8, StateDecimal = 16,
                  StateCurrency = 32;
    // Reading past the end gives NUL, which is neither white space nor a digit nor a symbol, so
    // the loops below stop there without separate bounds checks.
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    // Cleared at the first currency symbol, which allows one in total, either before or after the
    // number.
    bool currencyAllowed = HasStyle(styles, NumberStyles::AllowCurrencySymbol);
    int state = 0;
    std::size_t p = 0;

    while (true) {
        const char ch = at(p);
        // White space goes before a sign only: "- 12" is not a number.
        if (!IsWhite(ch) || !HasStyle(styles, NumberStyles::AllowLeadingWhite) ||
            ((state & StateSign) != 0 && (state & StateCurrency) == 0)) {
            if (HasStyle(styles, NumberStyles::AllowLeadingSign) && (state & StateSign) == 0 && (ch == '+' || ch == '-')) {
                state |= StateSign;
                if (ch == '-') number.negative = true;
            } else if (ch == '(' && HasStyle(styles, NumberStyles::AllowParentheses) && (state & StateSign) == 0) {
                state |= StateSign | StateParens;
                number.negative = true;
            } else if (currencyAllowed && StartsWithAt(text, p, CurrencySymbol)) {
                state |= StateCurrency;
                currencyAllowed = false;
                // One less than the symbol's length, because the end of the loop steps once more.
                p += CurrencySymbol.size() - 1;
            } else {
                break;
            }
        }
        ++p;
    }

    // Collects digits without leading zeros. Integer digits raise the scale and zeros directly
    // after the point lower it: "0.0012" ends as "12" with scale -2, "120.5" as "1205" with scale
    // 3. Group commas are skipped wherever they stand after the first digit, so "1,2,34" reads as
    // 1234.
    while (true) {
        const char ch = at(p);
        if (IsDigit(ch)) {
            state |= StateDigits;
            if (ch != '0' || (state & StateNonZero) != 0) {
                number.digits.push_back(ch);
                if ((state & StateDecimal) == 0) ++number.scale;
                state |= StateNonZero;
            } else if ((state & StateDecimal) != 0) {
                --number.scale;
            }
        } else if (HasStyle(styles, NumberStyles::AllowDecimalPoint) && (state & StateDecimal) == 0 && ch == '.') {
            state |= StateDecimal;
        } else if (HasStyle(styles, NumberStyles::AllowThousands) && (state & StateDigits) != 0 &&
                   (state & StateDecimal) == 0 && ch == ',') {
        } else {
            break;
        }
        ++p;
    }
    // A sign, symbol or point alone is not a number; ".5" and "5." both pass because one digit is
    // enough.
    if ((state & StateDigits) == 0) return false;

    if ((at(p) == 'E' || at(p) == 'e') && HasStyle(styles, NumberStyles::AllowExponent)) {
        // An 'E' without digits is not an exponent. The position goes back to it, and the final
        // check then rejects the leftover text, as with "1E+".
        const std::size_t mark = p;
        ++p;
        bool negativeExponent = false;
        if (at(p) == '+') {
            ++p;
        } else if (at(p) == '-') {
            ++p;
            negativeExponent = true;
        }
        if (IsDigit(at(p))) {
            long long exponent = 0;
            while (IsDigit(at(p))) {
                // Past a billion the result is infinite, zero or an overflow anyway.
                if (exponent < 1'000'000'000) exponent = exponent * 10 + (at(p) - '0');
                ++p;
            }
            number.scale += negativeExponent ? -exponent : exponent;
        } else {
            p = mark;
        }
    }

    while (true) {
        const char ch = at(p);
        if (!IsWhite(ch) || !HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
            // A trailing sign counts only if neither a sign nor a parenthesis came before the
            // digits.
            if (HasStyle(styles, NumberStyles::AllowTrailingSign) && (state & StateSign) == 0 && (ch == '+' || ch == '-')) {
                state |= StateSign;
                if (ch == '-') number.negative = true;
            } else if (ch == ')' && (state & StateParens) != 0) {
                state &= ~StateParens;
            } else if (currencyAllowed && StartsWithAt(text, p, CurrencySymbol)) {
                currencyAllowed = false;
                p += CurrencySymbol.size() - 1;
            } else {
                break;
            }
        }
        ++p;
    }
    if ((state & StateParens) != 0) return false;
    // A zero gets a fixed scale, whatever its exponent or decimals. For integers "-0" loses its
    // sign, while floating types keep it and produce -0.0.
    if ((state & StateNonZero) == 0) {
        number.scale = 0;
        if (integerKind && (state & StateDecimal) == 0) number.negative = false;
    }
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    return AtEnd(text, p);
}

/// The whole-number value of scanned digits, failing on a fraction or above `limit`.
bool ScannedMagnitude(const ParsedNumber& number, std::uint64_t limit, std::uint64_t& magnitude) {
    const auto digitCount = static_cast<long long>(number.digits.size());
    // A scale below the digit count means a fraction: "1.5" is "15" with scale 1. "1.5E1" has
    // scale 2 and passes as 15. More than 20 integer digits cannot fit in 64 bits, since the first
    // digit is not zero.
    if (number.scale > 20 || number.scale < digitCount) return false;
    std::uint64_t value = 0;
    for (long long i = 0; i < number.scale; ++i) {
        const auto digit = i < digitCount ? static_cast<std::uint64_t>(number.digits[static_cast<std::size_t>(i)] - '0') : 0u;
        // Tests before multiplying, so the arithmetic cannot wrap. With limit 2147483647 and value
        // 214748364, a next digit 7 passes and 8 fails, because (2147483647 - 8) / 10 is
        // 214748363.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    magnitude = value;
    return true;
}

/// Hexadecimal digits with optional surrounding white space; fails past `maxDigits` significant digits.
bool ScanHex(std::string_view text, NumberStyles styles, int maxDigits, std::uint64_t& bits) {
    std::size_t p = 0;
    if (HasStyle(styles, NumberStyles::AllowLeadingWhite)) {
        while (p < text.size() && IsWhite(text[p])) ++p;
    }
    const std::size_t start = p;
    std::uint64_t value = 0;
    int significant = 0;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        int digit;
        if (IsDigit(c)) digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else break;
        // Leading zeros are free, so "00000000FF" still fits eight digits. Stopping at `maxDigits`
        // also keeps the shifts below from losing high bits.
        if (significant > 0 || digit != 0) {
            if (++significant > maxDigits) return false;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    if (p == start) return false;
    if (HasStyle(styles, NumberStyles::AllowTrailingWhite)) {
        while (p < text.size() && IsWhite(text[p])) ++p;
    }
    if (!AtEnd(text, p)) return false;
    bits = value;
    return true;
}

/// Converts scanned digits to the nearest F; infinity past the range, as .NET Core 3.0+ does.
template <typename F>
F ScannedToFloating(const ParsedNumber& number) {
    // With the point before the first digit, 10^308 has scale 309. A larger scale means at least
    // 10^309, beyond the largest double.
    constexpr int maxScale = std::numeric_limits<F>::max_exponent10 + 1;
    // For double this is -307 - 17 - 2 = -326. A smaller scale is less than half of the smallest
    // subnormal and therefore rounds to zero.
    constexpr int minScale = std::numeric_limits<F>::min_exponent10 - std::numeric_limits<F>::max_digits10 - 2;
    F value = 0;
    if (!number.digits.empty()) {
        if (number.scale > maxScale) {
            value = std::numeric_limits<F>::infinity();
        } else if (number.scale >= minScale) {
            // Rebuilds a plain "0.12345e3" for std::from_chars, free of the signs, commas and
            // currency marks the scanner accepted.
            std::string normal = "0." + number.digits + "e";
            std::array<char, 24> buffer;
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number.scale);
            normal.append(buffer.data(), result.ptr);
            const auto converted = std::from_chars(normal.data(), normal.data() + normal.size(), value);
            // On this error from_chars leaves `value` unchanged, so the sign of the scale tells
            // overflow from underflow.
            if (converted.ec == std::errc::result_out_of_range) {
                value = number.scale > 0 ? std::numeric_limits<F>::infinity() : F(0);
            }
        }
    }
    return number.negative ? -value : value;
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        // The letter test is needed because setting bit 0x20 would also make '@' equal to '`'.
        if (x != y && !(IsAsciiLetter(a[i]) && (x | 0x20) == (y | 0x20))) return false;
    }
    return true;
}

bool IsPositiveInfinity(std::string_view text) {
    return EqualsIgnoreCase(text, "Infinity") || text == InfinitySymbol;
}

/// The symbols C# tries once the number itself failed: "Infinity", "-Infinity", "NaN", with an
/// optional "+" (and "-NaN"), ignoring case and surrounding white space.
template <typename F>
bool ParseSymbol(std::string_view text, F& value) {
    // `styles` plays no part here: white space and signs around the symbols are accepted whatever
    // the caller allowed for numbers. The sign must touch the word, so "- Infinity" fails.
    text = TrimWhite(text);
    if (IsPositiveInfinity(text)) {
        value = std::numeric_limits<F>::infinity();
    } else if (!text.empty() && text[0] == '-' && IsPositiveInfinity(text.substr(1))) {
        value = -std::numeric_limits<F>::infinity();
    } else if (EqualsIgnoreCase(text, "NaN")) {
        value = std::numeric_limits<F>::quiet_NaN();
    } else if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (IsPositiveInfinity(text)) value = std::numeric_limits<F>::infinity();
        else if (EqualsIgnoreCase(text, "NaN")) value = std::numeric_limits<F>::quiet_NaN();
        else return false;
    } else if (!text.empty() && text[0] == '-' && EqualsIgnoreCase(text.substr(1), "NaN")) {
        value = std::numeric_limits<F>::quiet_NaN();
    } else {
        return false;
    }
    return true;
}

template <typename F>
bool TryParseFloating(std::string_view text, NumberStyles styles, F& value) {
    // Throws before anything is read. After that, `value` is written in each outcome: the number,
    // the symbol, or 0 on failure.
    ValidateFloatingStyles(styles);
    ParsedNumber number;
    if (ScanNumber(text, styles, false, number)) {
        value = ScannedToFloating<F>(number);
        return true;
    }
    F symbol = 0;
    if (ParseSymbol(text, symbol)) {
        value = symbol;
        return true;
    }
    value = 0;
    return false;
}

/// Signed integers of `bits` width: decimal with the given styles, or two's complement hexadecimal.
template <typename I>
bool TryParseSigned(std::string_view text, NumberStyles styles, I& value) {
    ValidateIntegerStyles(styles);
    using U = std::make_unsigned_t<I>;
    value = 0;
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
        std::uint64_t bits = 0;
        if (!ScanHex(text, styles, static_cast<int>(sizeof(I) * 2), bits)) return false;
        // Goes through the unsigned type of the same width, so the top bit becomes the sign:
        // "FFFFFFFF" is -1 for a 32-bit target.
        value = static_cast<I>(static_cast<U>(bits));
        return true;
    }
    ParsedNumber number;
    if (!ScanNumber(text, styles, true, number)) return false;
    const auto maxPositive = static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    std::uint64_t magnitude = 0;
    // The negative range reaches one further than the positive one, so the limit is raised by one
    // and -2147483648 is accepted for 32 bits.
    if (!ScannedMagnitude(number, number.negative ? maxPositive + 1 : maxPositive, magnitude)) return false;
    // The negation is done unsigned, because the magnitude of the smallest value has no positive
    // counterpart in I.
    value = number.negative ? static_cast<I>(static_cast<U>(0) - static_cast<U>(magnitude)) : static_cast<I>(magnitude);
    return true;
}

} // namespace

bool IsHexFormat(std::string_view format) {
    // Tells hexadecimal formats such as "X" and "x8" from custom text like "X2Y". The check for an
    // empty format must come first, since the next line starts at the second character.
    if (format.empty() || (format[0] != 'X' && format[0] != 'x')) return false;
    return std::all_of(format.begin() + 1, format.end(), [](char c) { return IsDigit(c); });
}

std::string ToString(double value) { return FormatFloating(value, {}); }
std::string ToString(float value) { return FormatFloating(value, {}); }
std::string ToString(std::int64_t value) { return Format(value, {}); }
std::string ToString(std::uint64_t value) { return Format(value, {}); }

std::string Format(double value, std::string_view format) { return FormatFloating(value, format); }
std::string Format(float value, std::string_view format) { return FormatFloating(value, format); }

std::string Format(std::int64_t value, std::string_view format) {
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    // Negating as unsigned is defined for the smallest int64 too and gives 2^63, where -value
    // would overflow.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - bits : bits;
    return FormatInteger(magnitude, value < 0, bits, format);
}

std::string Format(std::uint64_t value, std::string_view format) { return FormatInteger(value, false, value, format); }

bool TryParseDouble(std::string_view text, NumberStyles styles, double& value) {
    return TryParseFloating(text, styles, value);
}

bool TryParseFloat(std::string_view text, NumberStyles styles, float& value) {
    return TryParseFloating(text, styles, value);
}

bool TryParseInt32(std::string_view text, NumberStyles styles, std::int32_t& value) {
    return TryParseSigned(text, styles, value);
}

bool TryParseInt64(std::string_view text, NumberStyles styles, std::int64_t& value) {
    return TryParseSigned(text, styles, value);
}

bool TryParseUInt64(std::string_view text, NumberStyles styles, std::uint64_t& value) {
    ValidateIntegerStyles(styles);
    // ScanHex and ScannedMagnitude write their result only on success, so this line is what leaves
    // 0 behind after a failure.
    value = 0;
    if (HasStyle(styles, NumberStyles::AllowHexSpecifier)) return ScanHex(text, styles, 16, value);
    ParsedNumber number;
    if (!ScanNumber(text, styles, true, number)) return false;
    if (number.negative) return false; // only a plain "-0" (sign dropped by the scanner) reads as zero
    return ScannedMagnitude(number, std::numeric_limits<std::uint64_t>::max(), value);
}

} // namespace Engine::Text
