#pragma once
// The line layout both text components share: characters (with their sizes and faces) are placed
// on lines by pen advances and kerning from the font's metrics, and lines are broken greedily at
// the text area's width:
// - a line may break before a character that follows whitespace (not a no-break space), after a
//   zero-width space, and before or after a CJK ideograph or kana; '\n' always breaks;
// - a line breaks at its last break opportunity before the first character whose advance ends
//   past the width; whitespace never causes a break and stays at the end of its line;
// - a word wider than the width is broken before the character that passes it (brokeWord()).
// Lines are stacked from the top: the first baseline sits the line's ascender below the top, and
// each next one the previous line's descent and line gap plus its own ascender lower (times the
// line spacing factor, plus the extra line spacing). Line metrics are the largest of the line's
// characters'; an empty line has the base size's.
//
// Units: sizes in points; character, word and line spacing in hundredths of an em of the
// character's size (the line spacing of the base size).

#include <cstdint>
#include <vector>

#include "engine/ui/text/FontAsset.h"

namespace Engine::UI {

/// A character to lay out.
struct LayoutCharacter {
    enum class Kind : std::uint8_t { Glyph, Markup, Sprite };
    char32_t codePoint = 0;
    float size = 0.0f;
    /// The face (bold and italic flags).
    FontStyles face = FontStyles::Normal;
    Kind kind = Kind::Glyph;
};

/// How to lay characters out.
struct LayoutSettings {
    const FontAsset* font = nullptr;
    /// The width lines break at (when wrapping).
    float width = 0.0f;
    bool wrap = true;
    float baseSize = 0.0f;
    float characterSpacing = 0.0f;
    float wordSpacing = 0.0f;
    float lineSpacing = 0.0f;
    float lineSpacingFactor = 1.0f;
    bool kerning = true;
};

/// A character as placed: pen position on its line, advance, glyph box relative to the pen.
struct PlacedCharacter {
    float x = 0.0f;
    float advance = 0.0f;
    GlyphMetrics glyph;
    /// Its face's metrics at its size (0 for markup).
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineHeight = 0.0f;
    std::int32_t line = 0;
    bool markup = false;
    /// Has an outline to draw (or is a sprite).
    bool drawable = false;
    bool whitespace = false;
};

/// A laid-out line: its characters (first..last inclusive), width without trailing whitespace,
/// metrics and baseline (from the top of the text, negative downwards).
struct LayoutLine {
    std::int32_t first = 0;
    std::int32_t last = -1;
    float width = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineHeight = 0.0f;
    float baseline = 0.0f;
};

/// Lays characters out on lines (see the top of this header).
class TextLayout {
public:
    void Run(const std::vector<LayoutCharacter>& characters, const LayoutSettings& settings);

    const std::vector<PlacedCharacter>& characters() const { return placed_; }
    const std::vector<LayoutLine>& lines() const { return lines_; }
    /// The widest line.
    float width() const { return width_; }
    /// From the first line's top to the last line's descender.
    float height() const { return lines_.empty() ? 0.0f : HeightOfLines(static_cast<std::int32_t>(lines_.size())); }
    /// The height of the first `count` lines.
    float HeightOfLines(std::int32_t count) const;
    /// Whether a word had to be broken inside because it is wider than the width.
    bool brokeWord() const { return brokeWord_; }

    static bool IsWhitespace(char32_t c);
    /// Letters of scripts that break between any two characters (CJK ideographs, kana, hangul).
    static bool IsIdeographic(char32_t c);
    /// Whitespace and punctuation, which end words.
    static bool IsWordSeparator(char32_t c);

private:
    void EndLine(std::int32_t first, std::int32_t last, const LayoutSettings& settings);

    std::vector<PlacedCharacter> placed_;
    std::vector<LayoutLine> lines_;
    float width_ = 0.0f;
    bool brokeWord_ = false;
};

} // namespace Engine::UI
