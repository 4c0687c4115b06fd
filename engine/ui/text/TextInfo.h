#pragma once
// What a rich text's layout tells about its characters, words and lines. Characters are the text's
// code points without its markup; positions are in the graphic's local space (y up), each glyph's
// quad from its bottom-left to its top-right corner. Counts are of the whole text; a character cut
// off by the overflow mode or hidden by a visible limit is not visible, and whitespace never is.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Colour32.h"
#include "engine/math/Vector2.h"
#include "engine/ui/text/TextOptions.h"

namespace Engine::UI {

/// One character of a laid-out text.
struct CharacterInfo {
    /// The code point shown (after the case styles).
    char32_t character = 0;
    /// The place of its code point in the source text, markup counted, and of its first byte.
    std::int32_t index = 0;
    std::int32_t byteIndex = 0;
    float pointSize = 0.0f;
    FontStyles style = FontStyles::Normal;
    Colour32 color{255, 255, 255, 255};
    /// The pen position on the baseline and the pen advance.
    Vector2 origin;
    float xAdvance = 0.0f;
    float baseLine = 0.0f;
    /// The glyph's quad.
    Vector2 bottomLeft;
    Vector2 topRight;
    std::int32_t lineNumber = 0;
    std::int32_t pageNumber = 0;
    /// The word it belongs to (-1 for whitespace and punctuation).
    std::int32_t wordNumber = -1;
    /// Drawn: a glyph with an outline, inside the overflow mode's cut and the visible limits.
    bool isVisible = false;
    /// A <sprite> placeholder: a square quad; its name is TextInfo::spriteNames[spriteIndex].
    bool isSprite = false;
    std::int32_t spriteIndex = -1;
};

/// One word: a run of characters that are neither whitespace nor punctuation.
struct WordInfo {
    std::int32_t firstCharacterIndex = 0;
    std::int32_t lastCharacterIndex = 0;
    std::int32_t characterCount = 0;
};

/// One line of a laid-out text.
struct LineInfo {
    std::int32_t firstCharacterIndex = 0;
    /// first - 1 for an empty line.
    std::int32_t lastCharacterIndex = -1;
    std::int32_t characterCount = 0;
    std::int32_t visibleCharacterCount = 0;
    /// From the first pen position to the last glyph's advance, trailing whitespace left out.
    float width = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineHeight = 0.0f;
    float baseline = 0.0f;
};

/// The layout of a rich text (see the top of this header).
struct TextInfo {
    std::int32_t characterCount = 0;
    std::int32_t spriteCount = 0;
    std::int32_t wordCount = 0;
    std::int32_t lineCount = 0;
    std::int32_t pageCount = 0;
    std::vector<CharacterInfo> characterInfo;
    std::vector<WordInfo> wordInfo;
    std::vector<LineInfo> lineInfo;
    std::vector<std::string> spriteNames;
    /// Whether an ellipsis glyph ends the shown text, and where its quad is.
    bool ellipsis = false;
    Vector2 ellipsisBottomLeft;
    Vector2 ellipsisTopRight;
};

} // namespace Engine::UI
