// The parser walks the format the way C#'s StringBuilder.AppendFormat does, so the same texts are
// accepted and refused: literal text with doubled braces, then "{" index [, alignment] [: format] "}",
// spaces allowed after the index and around the alignment, and doubled braces inside the format part.

#include "engine/lang/CompositeFormat.h"

#include <cstddef>
#include <cstdint>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine::Text {
namespace {

constexpr const char* BadFormat = "Input string was not in a correct format.";
constexpr const char* BadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// C#'s limits on the index and the alignment; digits past them are a malformed item.
constexpr int IndexLimit = 1'000'000;
constexpr int WidthLimit = 1'000'000;

[[noreturn]] void ThrowBadFormat() { throw FormatException(BadFormat); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The length C# would see (UTF-16 code units) of UTF-8 text, for the alignment.
std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes add nothing, as their lead byte has already been counted.
        if ((byte & 0xC0u) == 0x80u) continue;
        // A lead byte from F0 up starts a four-byte sequence, a code point above U+FFFF, which
        // UTF-16 stores as a surrogate pair. So "é" counts 1 and an emoji such as F0 9F 98 80
        // counts 2.
        length += byte >= 0xF0u ? 2 : 1;
    }
    return length;
}

// G and F give the same text as no format at all. D gives the number, and X gives the low 32 bits
// as eight hexadecimal digits: the value 3 becomes "3" with D and "00000003" with X. Anything
// else, longer formats included, throws.
std::string FormatEnumeration(const Value& value, std::string_view formatPart) {
    if (formatPart.empty()) return value.ToString();
    if (formatPart.size() == 1) {
        switch (formatPart[0]) {
        case 'G':
        case 'g':
        case 'F':
        case 'f': return value.ToString();
        case 'D':
        case 'd': return Format(value.AsInt64(), "D");
        case 'X':
        case 'x': return Format(static_cast<std::int32_t>(value.AsInt64()), formatPart[0] == 'X' ? "X8" : "x8");
        default: break;
        }
    }
    throw FormatException("Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
}

} // namespace

std::string FormatItem(const Value& value, std::string_view formatPart) {
    switch (value.GetKind()) {
    case Value::Kind::SByte: return Format(value.As<std::int8_t>(), formatPart);
    case Value::Kind::Byte: return Format(value.As<std::uint8_t>(), formatPart);
    case Value::Kind::Int16: return Format(value.As<std::int16_t>(), formatPart);
    case Value::Kind::UInt16: return Format(value.As<std::uint16_t>(), formatPart);
    case Value::Kind::Int32: return Format(value.As<std::int32_t>(), formatPart);
    case Value::Kind::UInt32: return Format(value.As<std::uint32_t>(), formatPart);
    case Value::Kind::Int64: return Format(value.As<std::int64_t>(), formatPart);
    case Value::Kind::UInt64: return Format(value.As<std::uint64_t>(), formatPart);
    case Value::Kind::Single: return Format(value.As<float>(), formatPart);
    case Value::Kind::Double: return Format(value.As<double>(), formatPart);
    case Value::Kind::Enum: return FormatEnumeration(value, formatPart);
    // The format part is not even looked at here, so a meaningless one raises no error for these
    // kinds.
    default: return value.ToString();
    }
}

// Each round of the outer loop copies literal text up to an item, then parses that item and
// appends it. The loop ends when the literal part reaches the end of the format; a malformed item
// throws, and the text built so far is lost.
std::string FormatComposite(std::string_view format, std::span<const Value> args) {
    std::string text;
    text.reserve(format.size() + 16);
    const std::size_t length = format.size();
    std::size_t pos = 0;
    while (true) {
        // Literal text up to the next format item.
        while (pos < length) {
            const char ch = format[pos++];
            if (ch == '}') {
                // Skips the second brace of a pair, so the push below writes a single one.
                if (pos < length && format[pos] == '}') ++pos;
                else ThrowBadFormat();
            } else if (ch == '{') {
                if (pos < length && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the brace. That keeps pos below length, which is how the
                    // test after the loop tells an item from the end of the format, even when "{"
                    // is the last character.
                    --pos;
                    break;
                }
            }
            text.push_back(ch);
        }
        if (pos == length) break;

        ++pos; // the '{'
        if (pos == length || !IsDigit(format[pos])) ThrowBadFormat();
        int index = 0;
        char ch = format[pos];
        do {
            index = index * 10 + (ch - '0');
            if (++pos == length) ThrowBadFormat();
            // ch has to follow pos here, because the tests after the loop look at ch to see what
            // ended the digits. Stopping at the limit also keeps the number within int: it is
            // below 1'000'000 before the last step, so at most 9'999'999 after it.
            ch = format[pos];
        } while (IsDigit(ch) && index < IndexLimit);

        while (pos < length && (ch = format[pos]) == ' ') ++pos;

        bool leftJustify = false;
        int width = 0;
        // For "{0,-8:F2}" this block sets leftJustify and a width of 8, and leaves ch on the ':'.
        if (ch == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') ++pos;
            if (pos == length) ThrowBadFormat();
            ch = format[pos];
            if (ch == '-') {
                leftJustify = true;
                if (++pos == length) ThrowBadFormat();
                ch = format[pos];
            }
            if (!IsDigit(ch)) ThrowBadFormat();
            do {
                width = width * 10 + (ch - '0');
                if (++pos == length) ThrowBadFormat();
                ch = format[pos];
            } while (IsDigit(ch) && width < WidthLimit);
        }

        while (pos < length && (ch = format[pos]) == ' ') ++pos;

        // The index is checked after the alignment but before the format part, so an item with
        // both a bad index and a broken format part reports the index.
        if (static_cast<std::size_t>(index) >= args.size()) throw FormatException(BadIndex);
        const Value& arg = args[static_cast<std::size_t>(index)];

        std::string formatPart;
        if (ch == ':') {
            ++pos;
            while (true) {
                if (pos == length) ThrowBadFormat();
                ch = format[pos++];
                // Doubled braces shrink to one here as well: "{0:a}}b}" gives the format part
                // "a}b".
                if (ch == '{') {
                    if (pos < length && format[pos] == '{') ++pos;
                    else ThrowBadFormat();
                } else if (ch == '}') {
                    if (pos < length && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back onto the closing brace, so items with and without a format
                        // part go through the same check and advance below.
                        --pos;
                        break;
                    }
                }
                formatPart.push_back(ch);
            }
        }
        // Also catches leftovers after the index or the alignment, such as the x in "{0 x}".
        if (ch != '}') ThrowBadFormat();
        ++pos;

        const std::string item = FormatItem(arg, formatPart);
        const std::size_t itemLength = Utf16Length(item);
        // The width is a minimum: longer items are not cut. The comparison comes first because the
        // subtraction is unsigned and would wrap. "{0,5}" with 42 gets three spaces in front.
        const std::size_t pad = static_cast<std::size_t>(width) > itemLength ? static_cast<std::size_t>(width) - itemLength : 0;
        if (!leftJustify) text.append(pad, ' ');
        text += item;
        if (leftJustify) text.append(pad, ' ');
    }
    return text;
}

} // namespace Engine::Text
