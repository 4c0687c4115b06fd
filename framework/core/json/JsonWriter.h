#pragma once
// Writes JSON text token by token. Number texts follow the C# JSON library: shortest round-trip
// digits with a decimal place kept (1.0, 1E+20), floats from their own digits (0.1f is 0.1), and
// NaN and the infinities as the strings "NaN", "Infinity" and "-Infinity" so that they read back.
// Strings are escaped as that library does; invalid UTF-8 is replaced by U+FFFD rather than failing,
// so one bad byte never costs a whole save.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    std::string text_;
    std::vector<Scope> scopes_;
    bool indented_;
    int maxDepth_;
    bool afterPropertyName_ = false;
};

} // namespace Kestrune::Json
