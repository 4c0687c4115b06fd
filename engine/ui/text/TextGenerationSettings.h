#pragma once
// What the legacy text generator is asked: the font and its size and style, line spacing (a factor
// of the font's line height), alignment in the extents, wrapping and truncation, best fit between
// two sizes and whether markup is read.

#include <cstdint>

#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/TextAnchor.h"

namespace Engine::UI {

class FontAsset;

/// The legacy text's font style.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

/// Lines wrap at the width, or run past it.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

/// Lines below the height are cut off, or shown.
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

/// The settings of one generation.
struct TextGenerationSettings {
    Ref<FontAsset> font;
    Colour color = Colour::white();
    std::int32_t fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    /// The canvas' scale factor (metrics are answered in UI units whatever it is).
    float scaleFactor = 1.0f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    bool resizeTextForBestFit = false;
    std::int32_t resizeTextMinSize = 10;
    std::int32_t resizeTextMaxSize = 40;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// The rectangle's size, and its pivot (the origin of the generated positions).
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};

    /// Exact equality (a generator compares settings to skip a generation).
    bool SameAs(const TextGenerationSettings& other) const {
        return font == other.font && color.r == other.color.r && color.g == other.color.g && color.b == other.color.b && color.a == other.color.a &&
               fontSize == other.fontSize && lineSpacing == other.lineSpacing && richText == other.richText && scaleFactor == other.scaleFactor &&
               fontStyle == other.fontStyle && textAnchor == other.textAnchor && resizeTextForBestFit == other.resizeTextForBestFit &&
               resizeTextMinSize == other.resizeTextMinSize && resizeTextMaxSize == other.resizeTextMaxSize &&
               verticalOverflow == other.verticalOverflow && horizontalOverflow == other.horizontalOverflow &&
               generationExtents.x == other.generationExtents.x && generationExtents.y == other.generationExtents.y && pivot.x == other.pivot.x &&
               pivot.y == other.pivot.y;
    }
};

} // namespace Engine::UI
