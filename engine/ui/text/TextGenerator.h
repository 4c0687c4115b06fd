#pragma once
// The legacy text's generator: lays a text out for settings (TextLayout) and answers its lines,
// characters and glyph quads. Characters are the text's code points with markup counted (a tag's
// code points are characters of no width that are never drawn), so counts compare with the text's
// length in code points. characterCountVisible is the count up to the end of the last line that
// fits the height when truncating (all of them otherwise); a line running past the width does not
// hide characters. Best fit lays the text out at the largest whole size from the minimum to the
// maximum at which it fits: every line within the height, and within the width when lines do not
// wrap (the minimum when none fits). Positions are in the rectangle's local space, whose origin is
// the pivot; a character's cursor position is its pen position at the top of its line.
//
// A generator keeps its last text and settings: populating again with the same ones costs a
// comparison, not a layout. It fails (false, nothing generated) without a font.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/graphics/UIVertex.h"
#include "engine/ui/text/RichTextMarkup.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
class Reflected;
}

namespace Engine::UI {

/// A generated character: its cursor position (see the top of this header) and advance.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

/// A generated line: its first character, height (times the line spacing), top and the gap
/// below its descender.
struct UILineInfo {
    std::int32_t startCharIdx = 0;
    float height = 0.0f;
    float topY = 0.0f;
    float leading = 0.0f;
};

/// Lays legacy texts out (see the top of this header).
class TextGenerator {
public:
    TextGenerator() = default;
    /// With room for that many characters.
    explicit TextGenerator(std::int32_t initialCapacity);

    /// Lays the text out; false without a font.
    bool Populate(const std::string& text, const TextGenerationSettings& settings);
    /// The same; a failure is logged as an error against `context`.
    bool PopulateWithErrors(const std::string& text, const TextGenerationSettings& settings, const Reflected* context);
    /// Forgets the last generation (the next Populate lays out again).
    void Invalidate();
    /// The width of the text on unbroken lines at the settings' size.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    /// The height of the text wrapped at the extents' width (when wrapping and that is positive).
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

    std::int32_t characterCount() const { return static_cast<std::int32_t>(characters_.size()); }
    std::int32_t characterCountVisible() const { return characterCountVisible_; }
    std::int32_t lineCount() const { return static_cast<std::int32_t>(lines_.size()); }
    const std::vector<UICharInfo>& characters() const { return characters_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    /// Four vertices per drawn glyph (bottom-left, top-left, top-right, bottom-right).
    const std::vector<UIVertex>& verts() const { return verts_; }
    std::int32_t vertexCount() const { return static_cast<std::int32_t>(verts_.size()); }
    /// The rectangle laid out in.
    Rect rectExtents() const { return rectExtents_; }
    /// The size laid out at (the best-fit result, else the settings' size).
    std::int32_t fontSizeUsedForBestFit() const { return fontSizeUsed_; }
    /// How many layouts ran.
    std::uint64_t layoutCount() const { return layoutCount_; }

private:
    void Parse(const std::string& text, bool richText);
    void BuildInput(const TextGenerationSettings& settings, float size);
    LayoutSettings Settings(const TextGenerationSettings& settings, float size, bool wrap, float width) const;
    bool Fits(const TextGenerationSettings& settings) const;
    void Generate(const TextGenerationSettings& settings);

    std::vector<MarkupCharacter> parsed_;
    std::vector<std::string> spriteNames_;
    std::vector<LayoutCharacter> input_;
    TextLayout layout_;
    std::string parsedText_;
    bool parsedRichText_ = false;
    bool parsedValid_ = false;

    bool valid_ = false;
    std::string lastText_;
    TextGenerationSettings lastSettings_;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    std::vector<UIVertex> verts_;
    std::int32_t characterCountVisible_ = 0;
    Rect rectExtents_;
    std::int32_t fontSizeUsed_ = 0;
    std::uint64_t layoutCount_ = 0;

    // The preferred sizes of the last text and settings asked.
    bool widthValid_ = false;
    std::string widthText_;
    TextGenerationSettings widthSettings_;
    float width_ = 0.0f;
    bool heightValid_ = false;
    std::string heightText_;
    TextGenerationSettings heightSettings_;
    float height_ = 0.0f;
};

} // namespace Engine::UI
