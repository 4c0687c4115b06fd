/*
 * Reads the pieces of a format string by position and appends what they stand for to the caller's
 * text. The literal functions return how much of the format they used, so the caller can step past
 * it, and AppendQuoted steps over escapes in the same way. The position passed in must lie inside
 * the format, as the character there is read unchecked.
 */
#include "engine/lang/FormatParts.h"

#include <algorithm>

#include "engine/lang/Exception.h"

namespace Engine::Detail {

std::size_t RepeatCount(std::string_view format, std::size_t pos) {
    std::size_t end = pos + 1;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return end - pos;
}

std::size_t CharacterLength(std::string_view format, std::size_t pos) {
    const auto byte = static_cast<unsigned char>(format[pos]);
    // The lead byte decides: 0xE2 gives 3, while ASCII and continuation bytes (0x80 to 0xBF) give
    // 1.
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return std::min(length, format.size() - pos);
}

namespace {

std::size_t AppendEscaped(std::string& text, std::string_view format, std::size_t pos) {
    if (pos + 1 >= format.size()) throw FormatException(BadFormat);
    const std::size_t length = CharacterLength(format, pos + 1);
    text.append(format.substr(pos + 1, length));
    return 1 + length;
}

std::size_t AppendQuoted(std::string& text, std::string_view format, std::size_t pos) {
    const char quote = format[pos];
    std::size_t i = pos + 1;
    while (i < format.size()) {
        const char ch = format[i];
        if (ch == quote) return i + 1 - pos;
        if (ch == '\\') {
            i += AppendEscaped(text, format, i);
        } else {
            text.push_back(ch);
            ++i;
        }
    }
    throw FormatException(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

} // namespace

std::size_t AppendLiteral(std::string& text, std::string_view format, std::size_t pos) {
    return format[pos] == '\\' ? AppendEscaped(text, format, pos) : AppendQuoted(text, format, pos);
}

std::string_view LoneSpecifier(std::string_view format, std::size_t pos) {
    if (pos + 1 >= format.size() || format[pos + 1] == '%') throw FormatException(BadFormat);
    return format.substr(pos + 1, 1);
}

bool AppendFraction(std::string& text, std::uint64_t fraction, std::size_t length, bool trimZeros) {
    if (length > 7) throw FormatException(BadFormat);
    // Integer division drops the digits beyond `length`: 1234567 with length 3 becomes 123.
    for (std::size_t k = length; k < 7; ++k) fraction /= 10;
    int digits = static_cast<int>(length);
    if (trimZeros) {
        // 1200000 with length 3 arrives as 120 and leaves as 12 with two digits; a zero fraction
        // ends with none.
        while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        if (digits == 0) return false;
    }
    AppendNumber(text, fraction, digits);
    return true;
}

} // namespace Engine::Detail
