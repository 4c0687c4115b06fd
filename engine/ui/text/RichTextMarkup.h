#pragma once
// The markup of the texts, read into characters with their styles:
//   <b> </b>  <i> </i>                   bold, italic (nested tags count)
//   <color=#rrggbb> <color=#rrggbbaa> </color>   the colour of the characters (a stack; quotes allowed)
//   <size=N> <size=N%> </size>           a size in points, or a percentage of the text's size (a stack)
//   <sprite name="x">                    one placeholder character (U+FFFC) standing for sprite x
// Tag names are matched without regard to case. Anything else between '<' and '>' (an unknown tag,
// a bad value, a tag longer than kMaxTagLength) is text, as is a '<' without a '>'. A closing tag
// with nothing open is markup that changes nothing. Invalid UTF-8 reads as U+FFFD per bad sequence.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Colour32.h"

namespace Engine::UI {

/// One character of a text with its markup applied.
struct MarkupCharacter {
    char32_t codePoint = 0;
    /// The code point's place in the source (markup counted) and its first byte.
    std::int32_t index = 0;
    std::int32_t byteIndex = 0;
    /// Points, or (relativeSize) a multiple of the text's size.
    float size = 1.0f;
    bool relativeSize = true;
    bool bold = false;
    bool italic = false;
    bool hasColour = false;
    Colour32 colour{255, 255, 255, 255};
    /// A code point of a tag (only when the options keep markup).
    bool markup = false;
    /// The sprite's index in the names, or -1.
    std::int32_t sprite = -1;
};

/// Reads markup (see the top of this header).
class RichTextMarkup {
public:
    static constexpr std::int32_t kMaxTagLength = 128;
    static constexpr char32_t kSpriteCharacter = 0xFFFC;

    struct Options {
        /// Read tags (false: every code point is text).
        bool tags = true;
        /// Read <sprite> tags (false: they are text).
        bool sprites = true;
        /// Keep the code points of tags as markup characters (false: leave them out).
        bool keepMarkup = false;
    };

    /// The characters of `text` (`out` and `spriteNames` are cleared first).
    static void Parse(std::string_view text, const Options& options, std::vector<MarkupCharacter>& out, std::vector<std::string>& spriteNames);
};

} // namespace Engine::UI
