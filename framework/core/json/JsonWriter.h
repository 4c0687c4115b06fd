#pragma once
// Writes JSON text token by token. Number texts follow the C# JSON library: shortest round-trip
// digits with a decimal place kept (1.0, 1E+20), floats from their own digits (0.1f is 0.1), and
// NaN and the infinities as the strings "NaN", "Infinity" and "-Infinity" so that they read back.
// Strings are escaped as that library does; invalid UTF-8 is replaced by U+FFFD rather than failing,
// so one bad byte never costs a whole save.
//
// WriteMembers is the fast path for the commonest document, a save's map of boxed values: it sizes
// the text once and appends each primitive member as one piece (no boxed keys, no per-token
// calls), handing only the other values back to its caller. Its text is the token-by-token text
// exactly.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lang/Value.h"

namespace Kestrune::Json {

/// A JSON text writer, compact or indented by two spaces.
class JsonWriter {
public:
    /// `maxDepth`: nesting beyond it throws JsonException, as the reader would refuse it.
    explicit JsonWriter(bool indented = false, int maxDepth = 128);

    void WriteStartObject();
    void WriteEndObject();
    void WriteStartArray();
    void WriteEndArray();
    /// The name of the next member of the current object.
    void WritePropertyName(std::string_view name);
    void WriteNull();
    void WriteBoolean(bool value);
    void WriteInteger(std::int64_t value);
    void WriteUnsigned(std::uint64_t value);
    void WriteDouble(double value);
    void WriteFloat(float value);
    void WriteString(std::string_view value);
    /// Writes a boxed null, flag, integer, floating number or string as its token; false (nothing
    /// written) for any other value.
    bool WritePrimitive(const Engine::Value& value);

    /// Writes the members of `members` into the object now open, in key order: each name, then its
    /// value as WritePrimitive writes it, or, for any other value, `writeOther(name, value)`, which
    /// must write exactly one value.
    template <typename WriteOther>
    void WriteMembers(const std::map<std::string, Engine::Value>& members, WriteOther&& writeOther) {
        ReserveFor(members);
        for (const auto& [name, value] : members) {
            if (WritePrimitiveMember(name, value)) continue;
            WritePropertyName(name);
            if (!WritePrimitive(value)) writeOther(name, value);
        }
    }

    /// The containers currently open.
    int Depth() const { return static_cast<int>(scopes_.size()); }
    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

    /// The JSON form of a double's text (decimal place kept; NaN and infinities are not numbers).
    static std::string DoubleText(double value);
    /// The JSON form of a float's text, from the float's own shortest digits.
    static std::string FloatText(float value);
    /// Appends `value` as a quoted, escaped JSON string.
    static void AppendQuoted(std::string& out, std::string_view value);

private:
    struct Scope {
        bool isObject;
        bool hasItems;
    };
    void BeforeValue();
    void NewLine();
    void Open(char bracket, bool isObject);
    void Close(char bracket);
    /// Writes a member whose value is a primitive as one piece (separator, name and value put
    /// together on the stack, then appended at once); false, with nothing written, for any other
    /// value or one too long for that.
    bool WritePrimitiveMember(std::string_view name, const Engine::Value& value);
    /// Grows the text once for a map's members (names, separators, strings' lengths, a number's width).
    void ReserveFor(const std::map<std::string, Engine::Value>& members);

    std::string text_;
    std::vector<Scope> scopes_;
    bool indented_;
    int maxDepth_;
    bool afterPropertyName_ = false;
};

} // namespace Kestrune::Json
