#include "framework/core/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/lang/Text.h"
#include "framework/core/json/JsonException.h"

namespace Kestrune::Json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

template <typename Sink>
void PutUnicodeEscape(Sink& sink, unsigned code) {
    const char escape[] = {'\\', 'u', kHex[(code >> 12) & 0xF], kHex[(code >> 8) & 0xF], kHex[(code >> 4) & 0xF], kHex[code & 0xF]};
    sink.Put(escape, sizeof escape);
}

constexpr char kReplacement[] = "\xEF\xBF\xBD";

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The length of the well-formed UTF-8 sequence at `i`, or 0 with `bad` set to the length of its
// maximal ill-formed prefix (at least 1), which becomes one U+FFFD.
std::size_t SequenceLength(std::string_view text, std::size_t i, std::size_t& bad) {
    const auto byte = [&](std::size_t k) -> unsigned char { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (InRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (InRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        bad = 1;
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) {
            bad = k;
            return 0;
        }
        const unsigned char c = byte(i + k);
        const bool ok = k == 1 ? InRange(c, low, high) : InRange(c, 0x80, 0xBF);
        if (!ok) {
            bad = k;
            return 0;
        }
    }
    return length;
}

bool HasDecimalPlace(std::string_view text) { return text.find_first_of(".Ee") != std::string_view::npos; }

std::string WithDecimalPlace(std::string text) {
    if (!HasDecimalPlace(text)) text += ".0";
    return text;
}

// Room for any integer's digits and sign.
constexpr std::size_t kNumberWidth = 24;
// The text of a save's member, name and value, as the reservation of WriteMembers guesses it.
constexpr std::size_t kTypicalMember = 48;

// The bytes that a JSON string holds as they are (printable ASCII but the quote and backslash).
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Where the escaping writes: a growing std::string, or a buffer known to have room.
struct StringSink {
    std::string& out;
    void Put(char c) { out += c; }
    void Put(const char* text, std::size_t length) { out.append(text, length); }
};
struct BufferSink {
    char* out;
    void Put(char c) { *out++ = c; }
    void Put(const char* text, std::size_t length) {
        std::memcpy(out, text, length);
        out += length;
    }
};

// At most kMaxEscapedWidth bytes for every byte of the value, plus the two quotes.
template <typename Sink>
void Quote(Sink& sink, std::string_view value) {
    sink.Put('"');
    std::size_t i = 0;
    const std::size_t size = value.size();
    while (i < size) {
        // Copy the plain ASCII run in one go.
        std::size_t run = i;
        while (run < size && kPlainBytes[static_cast<unsigned char>(value[run])]) ++run;
        sink.Put(value.data() + i, run - i);
        i = run;
        if (i >= size) break;
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < 0x80) {
            switch (c) {
            case '"': sink.Put("\\\"", 2); break;
            case '\\': sink.Put("\\\\", 2); break;
            case '\b': sink.Put("\\b", 2); break;
            case '\f': sink.Put("\\f", 2); break;
            case '\n': sink.Put("\\n", 2); break;
            case '\r': sink.Put("\\r", 2); break;
            case '\t': sink.Put("\\t", 2); break;
            default: PutUnicodeEscape(sink, c); break;
            }
            ++i;
            continue;
        }
        std::size_t bad = 0;
        const std::size_t length = SequenceLength(value, i, bad);
        if (length == 0) {
            sink.Put(kReplacement, sizeof kReplacement - 1);
            i += bad;
            continue;
        }
        // The next-line and line and paragraph separators are escaped, as the C# library does.
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(value[i + 1]) == 0x85) {
            PutUnicodeEscape(sink, 0x85);
        } else if (length == 3 && c == 0xE2 && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(value[i + 2]) == 0xA8 || static_cast<unsigned char>(value[i + 2]) == 0xA9)) {
            PutUnicodeEscape(sink, static_cast<unsigned char>(value[i + 2]) == 0xA8 ? 0x2028 : 0x2029);
        } else {
            sink.Put(value.data() + i, length);
        }
        i += length;
    }
    sink.Put('"');
}

// The most bytes one byte of a string becomes: a control character's "\u00XX".
constexpr std::size_t kMaxEscapedWidth = 6;

// Writes the text that WithDecimalPlace(Engine::Text::ToString(value)) gives a finite value, from
// the same shortest digits (std::to_chars's) but without the general formatter's buffers: the
// digits in positional form while the decimal point lies within `maxDigits` of the first digit
// (the number of shortest digits, at least 17 for a double and 9 for a float) and at most three
// zeros after it, else in scientific form with an exponent of at least two digits. `out` has room
// for kNumberWidth + 8 bytes.
template <typename F>
char* ShortestNumber(char* out, F value, int generalDigits) {
    if (std::signbit(value)) *out++ = '-';
    if (value == 0) {
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    char scientific[kNumberWidth + 8];
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value), std::chars_format::scientific).ptr;
    // "d[.ddd]e(+|-)xx"
    char digits[kNumberWidth];
    int count = 0;
    const char* c = scientific;
    for (; *c != 'e'; ++c)
        if (*c != '.') digits[count++] = *c;
    while (count > 1 && digits[count - 1] == '0') --count;
    ++c;
    const bool negativeExponent = *c == '-';
    int exponent = 0;
    for (++c; c != end; ++c) exponent = exponent * 10 + (*c - '0');
    if (negativeExponent) exponent = -exponent;

    const int scale = exponent + 1; // where the decimal point goes, counted from the first digit
    if (scale > std::max(count, generalDigits) || scale < -3) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, static_cast<std::size_t>(count - 1));
            out += count - 1;
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) *out++ = '0';
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    if (scale <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zero = scale; zero < 0; ++zero) *out++ = '0';
        std::memcpy(out, digits, static_cast<std::size_t>(count));
        return out + count;
    }
    int next = 0;
    for (int place = 0; place < scale; ++place) *out++ = next < count ? digits[next++] : '0';
    *out++ = '.';
    if (next == count) {
        *out++ = '0';
        return out;
    }
    std::memcpy(out, digits + next, static_cast<std::size_t>(count - next));
    return out + (count - next);
}

// The fewest digits a double or float's shortest text shows before it switches to scientific form.
constexpr int kDoubleGeneralDigits = 17;
constexpr int kFloatGeneralDigits = 9;

} // namespace

JsonWriter::JsonWriter(bool indented, int maxDepth) : indented_(indented), maxDepth_(maxDepth) {}

void JsonWriter::AppendQuoted(std::string& out, std::string_view value) {
    StringSink sink{out};
    Quote(sink, value);
}

std::string JsonWriter::DoubleText(double value) { return WithDecimalPlace(Engine::Text::ToString(value)); }

std::string JsonWriter::FloatText(float value) { return WithDecimalPlace(Engine::Text::ToString(value)); }

void JsonWriter::NewLine() {
    text_ += '\n';
    text_.append(scopes_.size() * 2, ' ');
}

void JsonWriter::BeforeValue() {
    if (afterPropertyName_) {
        afterPropertyName_ = false;
        return;
    }
    if (scopes_.empty()) return;
    Scope& scope = scopes_.back();
    if (scope.hasItems) text_ += ',';
    scope.hasItems = true;
    if (indented_) NewLine();
}

void JsonWriter::Open(char bracket, bool isObject) {
    BeforeValue();
    if (static_cast<int>(scopes_.size()) >= maxDepth_)
        throw JsonException("The writer's MaxDepth of " + Engine::Text::ToString(maxDepth_) +
                            " has been exceeded; the reader would refuse the text.");
    text_ += bracket;
    scopes_.push_back({isObject, false});
}

void JsonWriter::Close(char bracket) {
    const bool hadItems = scopes_.back().hasItems;
    scopes_.pop_back();
    if (indented_ && hadItems) NewLine();
    text_ += bracket;
}

void JsonWriter::WriteStartObject() { Open('{', true); }
void JsonWriter::WriteEndObject() { Close('}'); }
void JsonWriter::WriteStartArray() { Open('[', false); }
void JsonWriter::WriteEndArray() { Close(']'); }

void JsonWriter::WritePropertyName(std::string_view name) {
    BeforeValue();
    AppendQuoted(text_, name);
    text_ += indented_ ? ": " : ":";
    afterPropertyName_ = true;
}

void JsonWriter::WriteNull() {
    BeforeValue();
    text_ += "null";
}

void JsonWriter::WriteBoolean(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
}

// Integers have no culture-dependent form in JSON: plain digits and a minus sign, as to_chars writes them.
void JsonWriter::WriteInteger(std::int64_t value) {
    BeforeValue();
    char digits[kNumberWidth];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end.ptr);
}

void JsonWriter::WriteUnsigned(std::uint64_t value) {
    BeforeValue();
    char digits[kNumberWidth];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, end.ptr);
}

void JsonWriter::WriteDouble(double value) {
    if (std::isnan(value)) return WriteString("NaN");
    if (std::isinf(value)) return WriteString(value > 0 ? "Infinity" : "-Infinity");
    BeforeValue();
    char text[kNumberWidth + 8];
    text_.append(text, ShortestNumber(text, value, kDoubleGeneralDigits));
}

void JsonWriter::WriteFloat(float value) {
    if (std::isnan(value)) return WriteString("NaN");
    if (std::isinf(value)) return WriteString(value > 0 ? "Infinity" : "-Infinity");
    BeforeValue();
    char text[kNumberWidth + 8];
    text_.append(text, ShortestNumber(text, value, kFloatGeneralDigits));
}

void JsonWriter::WriteString(std::string_view value) {
    BeforeValue();
    AppendQuoted(text_, value);
}

bool JsonWriter::WritePrimitive(const Engine::Value& value) {
    using Kind = Engine::Value::Kind;
    switch (value.GetKind()) {
    case Kind::Null: WriteNull(); return true;
    case Kind::Boolean: WriteBoolean(value.AsBoolean()); return true;
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Enum: WriteInteger(value.AsInt64()); return true;
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64: WriteUnsigned(value.AsUInt64()); return true;
    case Kind::Single: WriteFloat(value.As<float>()); return true;
    case Kind::Double: WriteDouble(value.As<double>()); return true;
    case Kind::String: WriteString(value.AsString()); return true;
    case Kind::Object: return false;
    }
    return false;
}

bool JsonWriter::WritePrimitiveMember(std::string_view name, const Engine::Value& value) {
    using Kind = Engine::Value::Kind;
    // Room for the separator and indentation, the quoted name and its colon, and the value.
    constexpr std::size_t kRoom = 512;
    const Kind kind = value.GetKind();
    if (kind == Kind::Object || afterPropertyName_ || scopes_.empty()) return false;
    const std::string_view text = kind == Kind::String ? std::string_view(value.AsString()) : std::string_view();
    const std::size_t needed = 4 + scopes_.size() * 2 + (name.size() + text.size()) * kMaxEscapedWidth + 4 + kNumberWidth + 8;
    if (needed > kRoom) return false;

    char room[kRoom];
    BufferSink sink{room};
    Scope& scope = scopes_.back();
    if (scope.hasItems) sink.Put(',');
    scope.hasItems = true;
    if (indented_) {
        sink.Put('\n');
        std::memset(sink.out, ' ', scopes_.size() * 2);
        sink.out += scopes_.size() * 2;
    }
    Quote(sink, name);
    if (indented_) sink.Put(": ", 2);
    else sink.Put(':');
    switch (kind) {
    case Kind::Null: sink.Put("null", 4); break;
    case Kind::Boolean:
        if (value.AsBoolean()) sink.Put("true", 4);
        else sink.Put("false", 5);
        break;
    case Kind::SByte:
    case Kind::Int16:
    case Kind::Int32:
    case Kind::Int64:
    case Kind::Enum: sink.out = std::to_chars(sink.out, sink.out + kNumberWidth, value.AsInt64()).ptr; break;
    case Kind::Byte:
    case Kind::UInt16:
    case Kind::UInt32:
    case Kind::UInt64: sink.out = std::to_chars(sink.out, sink.out + kNumberWidth, value.AsUInt64()).ptr; break;
    case Kind::Single:
    case Kind::Double: {
        const double number = kind == Kind::Single ? static_cast<double>(value.As<float>()) : value.As<double>();
        if (std::isnan(number)) Quote(sink, "NaN");
        else if (std::isinf(number)) Quote(sink, number > 0 ? "Infinity" : "-Infinity");
        else if (kind == Kind::Single) sink.out = ShortestNumber(sink.out, value.As<float>(), kFloatGeneralDigits);
        else sink.out = ShortestNumber(sink.out, number, kDoubleGeneralDigits);
        break;
    }
    case Kind::String: Quote(sink, text); break;
    case Kind::Object: break;
    }
    text_.append(room, sink.out);
    return true;
}

void JsonWriter::ReserveFor(const std::map<std::string, Engine::Value>& members) {
    // A guess, not a count: measuring would walk the map's nodes twice, which costs more than the
    // rare extra growth of the text. Per member: a save's typical name and value, the quotes, colon
    // and comma, and the indentation when indented.
    const std::size_t perMember = kTypicalMember + (indented_ ? 2 + scopes_.size() * 2 : 0);
    text_.reserve(text_.size() + members.size() * perMember);
}

} // namespace Kestrune::Json
