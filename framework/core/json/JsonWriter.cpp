#include "framework/core/json/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/lang/Text.h"
#include "framework/core/json/JsonException.h"

namespace Kestrune::Json {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendUnicodeEscape(std::string& out, unsigned code) {
    out += "\\u";
    out += kHex[(code >> 12) & 0xF];
    out += kHex[(code >> 8) & 0xF];
    out += kHex[(code >> 4) & 0xF];
    out += kHex[code & 0xF];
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

} // namespace

JsonWriter::JsonWriter(bool indented, int maxDepth) : indented_(indented), maxDepth_(maxDepth) {}

void JsonWriter::AppendQuoted(std::string& out, std::string_view value) {
    out += '"';
    std::size_t i = 0;
    const std::size_t size = value.size();
    while (i < size) {
        // Copy the plain ASCII run in one go.
        std::size_t run = i;
        while (run < size && kPlainBytes[static_cast<unsigned char>(value[run])]) ++run;
        out.append(value.data() + i, run - i);
        i = run;
        if (i >= size) break;
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c < 0x80) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: AppendUnicodeEscape(out, c); break;
            }
            ++i;
            continue;
        }
        std::size_t bad = 0;
        const std::size_t length = SequenceLength(value, i, bad);
        if (length == 0) {
            out += kReplacement;
            i += bad;
            continue;
        }
        // The next-line and line and paragraph separators are escaped, as the C# library does.
        if (length == 2 && c == 0xC2 && static_cast<unsigned char>(value[i + 1]) == 0x85) {
            AppendUnicodeEscape(out, 0x85);
        } else if (length == 3 && c == 0xE2 && static_cast<unsigned char>(value[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(value[i + 2]) == 0xA8 || static_cast<unsigned char>(value[i + 2]) == 0xA9)) {
            AppendUnicodeEscape(out, static_cast<unsigned char>(value[i + 2]) == 0xA8 ? 0x2028 : 0x2029);
        } else {
            out.append(value.data() + i, length);
        }
        i += length;
    }
    out += '"';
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

void JsonWriter::AppendNumberText(const std::string& digits) {
    text_ += digits;
    if (!HasDecimalPlace(digits)) text_ += ".0";
}

void JsonWriter::WriteDouble(double value) {
    if (std::isnan(value)) return WriteString("NaN");
    if (std::isinf(value)) return WriteString(value > 0 ? "Infinity" : "-Infinity");
    BeforeValue();
    AppendNumberText(Engine::Text::ToString(value));
}

void JsonWriter::WriteFloat(float value) {
    if (std::isnan(value)) return WriteString("NaN");
    if (std::isinf(value)) return WriteString(value > 0 ? "Infinity" : "-Infinity");
    BeforeValue();
    AppendNumberText(Engine::Text::ToString(value));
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

void JsonWriter::ReserveFor(const std::map<std::string, Engine::Value>& members) {
    // A guess, not a count: measuring would walk the map's nodes twice, which costs more than the
    // rare extra growth of the text. Per member: a save's typical name and value, the quotes, colon
    // and comma, and the indentation when indented.
    const std::size_t perMember = kTypicalMember + (indented_ ? 2 + scopes_.size() * 2 : 0);
    text_.reserve(text_.size() + members.size() * perMember);
}

} // namespace Kestrune::Json
