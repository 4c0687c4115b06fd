#pragma once
// The options of the rich text: font style flags, the alignment on each axis and what happens to
// text that does not fit its rectangle.

#include <cstdint>

namespace Engine::UI {

/// Font style flags. Bold and italic pick the font's bold and oblique faces; the case flags change
/// the characters shown (not the text). Small caps is not drawn differently.
enum class FontStyles : std::int32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) { return (styles & flag) == flag && flag != FontStyles::Normal; }

/// Where each line sits across the text area.
enum class HorizontalAlignmentOptions { Left = 0, Center = 1, Right = 2 };

/// Where the block of lines sits in the text area.
enum class VerticalAlignmentOptions { Top = 0, Middle = 1, Bottom = 2 };

/// What becomes of text that does not fit: drawn beyond the rectangle (Overflow, Masking: the masks
/// above clip it), cut after the last line or character that fits with an ellipsis glyph (Ellipsis),
/// or cut without one (Truncate).
enum class TextOverflowModes { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3 };

} // namespace Engine::UI
