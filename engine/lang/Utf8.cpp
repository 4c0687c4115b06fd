/*
 * Converts between UTF-8 bytes and code points. DecodeNext is the one decoder, and the list,
 * string, counting and strict functions loop over it with an offset of their own. Each call moves
 * that offset forward by at least one byte, even on bad input, so the loops end. Append is the
 * encoder, and FromCodePoints runs it once per code point. Nothing is kept between calls.
 */
#include "engine/lang/Utf8.h"

namespace Engine::Utf8 {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

} // namespace

// The caller must pass an offset below text.size(), since the lead byte is read before any bounds
// check. For E2 82 AC the lead gives 2, the next byte makes it 0x82, and the last makes it 0x20AC,
// with the offset moved by 3.
char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80u) {
        ++offset;
        return lead;
    }
    // The length and the range of the second byte follow the well-formed table: the narrowed second
    // byte rules out overlongs (E0, F0), surrogates (ED) and values past U+10FFFF (F4).
    std::size_t length = 0;
    unsigned char low = 0x80u, high = 0xBFu;
    char32_t value = 0;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0u) low = 0xA0u;
        if (lead == 0xEDu) high = 0x9Fu;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0u) low = 0x90u;
        if (lead == 0xF4u) high = 0x8Fu;
    } else {
        // Leads 80 to C1 and F5 to FF land here and use up one byte. C0 and C1 could only begin
        // overlong forms.
        ++offset;
        return kReplacementCharacter;
    }
    std::size_t next = offset + 1;
    for (std::size_t i = 1; i < length; ++i, ++next) {
        if (next >= text.size()) {
            // Text that ends inside a sequence yields a single U+FFFD for the whole remainder: a
            // final E2 82 is one bad sequence, not two.
            offset = next;
            return kReplacementCharacter;
        }
        const auto byte = static_cast<unsigned char>(text[next]);
        // Only the second byte has a narrowed range. E0 80 fails because 80 is below A0, so E0 is
        // replaced alone and 80 is then decoded as a stray byte.
        const bool fits = i == 1 ? byte >= low && byte <= high : IsContinuation(byte);
        // The bytes read so far are one bad sequence; the byte that broke it starts the next one.
        if (!fits) {
            offset = next;
            return kReplacementCharacter;
        }
        value = (value << 6) | (byte & 0x3Fu);
    }
    offset = next;
    return value;
}

void Decode(std::string_view text, std::vector<DecodedCodePoint>& out) {
    out.clear();
    // The byte count is an upper bound, as a code point takes at least one byte.
    out.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Taken before DecodeNext, which moves the offset.
        const auto start = static_cast<std::int32_t>(offset);
        out.push_back({DecodeNext(text, offset), start});
    }
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) result.push_back(DecodeNext(text, offset));
    return result;
}

std::int32_t CountCodePoints(std::string_view text) {
    std::int32_t count = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        DecodeNext(text, offset);
        ++count;
    }
    return count;
}

void Append(std::string& out, char32_t cp) {
    // Replacing comes before the length is chosen, so U+D800 is written as the three bytes EF BF
    // BD.
    if ((cp >= 0xD800u && cp <= 0xDFFFu) || cp > 0x10FFFFu) cp = kReplacementCharacter;
    if (cp < 0x80u) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800u) {
        // U+00E9 becomes C3 A9: the top bits give 3, the low six give 0x29.
        out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else if (cp < 0x10000u) {
        out.push_back(static_cast<char>(0xE0u | (cp >> 12)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else {
        out.push_back(static_cast<char>(0xF0u | (cp >> 18)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    }
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t cp : codePoints) Append(out, cp);
    return out;
}

// After a failure, out still holds the code points decoded before the bad sequence.
bool TryDecode(std::string_view text, std::u32string& out) {
    out.clear();
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        const char32_t codePoint = DecodeNext(text, offset);
        // U+FFFD stands for a bad sequence unless the text spells it out.
        if (codePoint == kReplacementCharacter && text.substr(start, offset - start) != "\xEF\xBF\xBD") return false;
        out.push_back(codePoint);
    }
    return true;
}

// Applies the same test as TryDecode without storing anything; empty text is valid.
bool IsValid(std::string_view text) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        const std::size_t start = offset;
        if (DecodeNext(text, offset) == kReplacementCharacter && text.substr(start, offset - start) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

} // namespace Engine::Utf8
