/*
 * Turns a marked-up string into a flat list of styled characters plus the list of sprite names
 * they refer to. The text is decoded to code points and walked once; each '<' that leads to a
 * recognised tag updates a running style state, and everything else is emitted with a snapshot of
 * that state. Tag bodies pass through small value parsers that accept or refuse the whole value. A
 * refusal makes the tag plain text, so parsing has no error path.
 */
#include "engine/ui/text/RichTextMarkup.h"

#include <cmath>
#include <optional>

#include "engine/lang/Utf8.h"

namespace Engine::UI {

namespace {

char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// The tag's body (between '<' and '>') as ASCII text, or nothing when it holds anything else.
std::optional<std::string> AsciiBody(const std::vector<Utf8::DecodedCodePoint>& cps, std::size_t begin, std::size_t end) {
    // Recognised tags are pure ASCII, so one code point from 0x80 up rules the body out. Below
    // that limit the narrowing to char loses nothing.
    std::string body;
    body.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        if (cps[i].codePoint >= 0x80) return std::nullopt;
        body.push_back(static_cast<char>(cps[i].codePoint));
    }
    return body;
}

std::string LowerAscii(std::string text) {
    // The cast to unsigned char keeps a byte from 0x80 up from turning negative and then into a
    // huge char32_t. Such bytes come back unchanged.
    for (char& c : text) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
    return text;
}

// A value with its quotes taken off ("x" or 'x'), or as it stands.
std::string_view Unquote(std::string_view value) {
    // The size check matters for a lone quote, where front and back are the same character: it is
    // returned as it stands. Mismatched quotes stay on too, and the callers then refuse the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only the lengths 7 and 9 pass, that is '#' with three or four pairs of hex digits. Alpha is
// preset to 255 and is overwritten only by a fourth pair.
std::optional<Colour32> ParseColour(std::string_view value) {
    value = Unquote(value);
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    // i steps over the digit pairs and i + 1 skips the '#'. For #ff8000, i = 0, 2, 4 fills parts
    // 0, 1, 2 with 255, 128, 0, and i = 6 ends the loop because 7 < 7 is false. Both reads
    // therefore stay inside the value.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        const int high = HexDigit(value[i + 1]), low = HexDigit(value[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        parts[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Colour32(parts[0], parts[1], parts[2], parts[3]);
}

struct SizeValue {
    float value;
    bool relative;
};

// N or N% with N a plain decimal number (digits and at most one point), positive and at most 10000.
std::optional<SizeValue> ParseSize(std::string_view value) {
    value = Unquote(value);
    bool relative = false;
    if (!value.empty() && value.back() == '%') {
        relative = true;
        value.remove_suffix(1);
    }
    if (value.empty()) return std::nullopt;
    // scale is 0 until the point is seen, then holds the weight of the last decimal place. For
    // 1.25: number is 1, the point sets scale to 1, then 2 adds 0.2 and 5 adds 0.05. A second
    // point finds scale non-zero and falls through to the refusal.
    double number = 0.0, scale = 0.0;
    bool digits = false;
    for (const char c : value) {
        if (c == '.' && scale == 0.0) {
            scale = 1.0;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0.0) {
                number = number * 10.0 + (c - '0');
            } else {
                scale /= 10.0;
                number += (c - '0') * scale;
            }
            // Checked at each digit, so a very long run of digits stops early instead of growing
            // without bound. For a percentage the limit applies before the division by 100, so the
            // largest factor is 100.
            if (number > 10000.0) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // A lone point has no digits and 0 or 0.0 is not positive; both are refused.
    if (!digits || !(number > 0.0)) return std::nullopt;
    // A percentage is stored as a factor: 150% becomes 1.5 with relative set, while 150 stays 150.
    return SizeValue{relative ? static_cast<float>(number / 100.0) : static_cast<float>(number), relative};
}

// The sprite name of `sprite name="x"` (the body after "sprite"), or nothing.
std::optional<std::string> ParseSpriteName(std::string_view rest) {
    // The blank is required, so a longer word that merely begins with "sprite" is not taken for
    // the tag.
    if (rest.empty() || (rest.front() != ' ' && rest.front() != '\t')) return std::nullopt;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
    if (LowerAscii(std::string(rest.substr(0, 5))) != "name=") return std::nullopt;
    const std::string_view name = Unquote(rest.substr(5));
    // Quotes or blanks left in the name mean unbalanced quotes, a second attribute or a name with
    // spaces, and each of these refuses the tag.
    if (name.empty() || name.find_first_of("\"' \t") != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

// The style in force at one point of the walk. Bold and italic only need a nesting depth, but
// colours and sizes need stacks, because closing one must bring back the value that was in force
// outside it.
struct State {
    int bold = 0;
    int italic = 0;
    std::vector<Colour32> colours;
    std::vector<SizeValue> sizes;
};

enum class TagResult { NotATag, Style, Sprite };

// Changes the state only when it accepts the tag, so a tag that ends up as text leaves no trace.
// spriteName is written only when the result is Sprite.
TagResult ApplyTag(const std::string& body, const RichTextMarkup::Options& options, State& state, std::string& spriteName) {
    // Names are matched on the lowered copy, but values are cut from body, so a sprite name keeps
    // its case. Lowering preserves length, which keeps the offsets 6 and 5 valid for both strings.
    const std::string lower = LowerAscii(body);
    if (lower == "b") return ++state.bold, TagResult::Style;
    // The depth stops at zero. Were it to go negative, a stray closing tag would cancel a later
    // opening one.
    if (lower == "/b") return state.bold = state.bold > 0 ? state.bold - 1 : 0, TagResult::Style;
    if (lower == "i") return ++state.italic, TagResult::Style;
    if (lower == "/i") return state.italic = state.italic > 0 ? state.italic - 1 : 0, TagResult::Style;
    if (lower == "/color") {
        if (!state.colours.empty()) state.colours.pop_back();
        return TagResult::Style;
    }
    if (lower == "/size") {
        if (!state.sizes.empty()) state.sizes.pop_back();
        return TagResult::Style;
    }
    if (lower.rfind("color=", 0) == 0) {
        const std::optional<Colour32> colour = ParseColour(std::string_view(body).substr(6));
        if (!colour) return TagResult::NotATag;
        state.colours.push_back(*colour);
        return TagResult::Style;
    }
    if (lower.rfind("size=", 0) == 0) {
        const std::optional<SizeValue> size = ParseSize(std::string_view(body).substr(5));
        if (!size) return TagResult::NotATag;
        state.sizes.push_back(*size);
        return TagResult::Style;
    }
    if (options.sprites && lower.rfind("sprite", 0) == 0) {
        const std::optional<std::string> name = ParseSpriteName(std::string_view(body).substr(6));
        if (!name) return TagResult::NotATag;
        spriteName = *name;
        return TagResult::Sprite;
    }
    return TagResult::NotATag;
}

// The innermost colour and size win. With no size open, the defaults of the character stand: a
// factor of 1, meaning the text's own size.
MarkupCharacter Styled(const State& state, char32_t codePoint, const Utf8::DecodedCodePoint& source, std::int32_t index) {
    MarkupCharacter c;
    c.codePoint = codePoint;
    c.index = index;
    c.byteIndex = source.byteIndex;
    c.bold = state.bold > 0;
    c.italic = state.italic > 0;
    if (!state.colours.empty()) {
        c.hasColour = true;
        c.colour = state.colours.back();
    }
    if (!state.sizes.empty()) {
        c.size = state.sizes.back().value;
        c.relativeSize = state.sizes.back().relative;
    }
    return c;
}

} // namespace

void RichTextMarkup::Parse(std::string_view text, const Options& options, std::vector<MarkupCharacter>& out, std::vector<std::string>& spriteNames) {
    out.clear();
    spriteNames.clear();
    std::vector<Utf8::DecodedCodePoint> cps;
    Utf8::Decode(text, cps);
    out.reserve(cps.size());
    State state;
    std::string spriteName;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (options.tags && cps[i].codePoint == '<') {
            std::size_t close = i + 1;
            // The closing '>' must lie within kMaxTagLength code points after the '<', so at most
            // 127 fit between the two. The bound also keeps text with many unclosed '<' from being
            // scanned to its end each time. A second '<' stops the search as well: in "1 < 2 <b>"
            // the first is text and the second still opens a tag.
            const std::size_t limit = std::min(cps.size(), i + 1 + static_cast<std::size_t>(kMaxTagLength));
            while (close < limit && cps[close].codePoint != '>' && cps[close].codePoint != '<') ++close;
            if (close < limit && cps[close].codePoint == '>') {
                const std::optional<std::string> body = AsciiBody(cps, i + 1, close);
                const TagResult result = body ? ApplyTag(*body, options, state, spriteName) : TagResult::NotATag;
                if (result != TagResult::NotATag) {
                    if (options.keepMarkup)
                        for (std::size_t j = i; j <= close; ++j) {
                            // The state has already been changed by the tag, so a kept <b> is
                            // itself bold and a kept </b> is styled as what follows it.
                            MarkupCharacter c = Styled(state, cps[j].codePoint, cps[j], static_cast<std::int32_t>(j));
                            c.markup = true;
                            out.push_back(c);
                        }
                    if (result == TagResult::Sprite) {
                        MarkupCharacter c = Styled(state, kSpriteCharacter, cps[i], static_cast<std::int32_t>(i));
                        // The index is taken before the name is appended, so it points at that
                        // name. A name used twice is stored twice.
                        c.sprite = static_cast<std::int32_t>(spriteNames.size());
                        spriteNames.push_back(spriteName);
                        // Kept markup already stands for the tag's code points; the sprite joins them.
                        out.push_back(c);
                    }
                    // Resumes after the '>'; the loop's own increment steps past it.
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(Styled(state, cps[i].codePoint, cps[i], static_cast<std::int32_t>(i)));
    }
}

} // namespace Engine::UI
