/*
 * Measures how much room a content needs in a style: text is measured line by line with the
 * default font, an image adds its width beside it, and padding is added last.
 */
#include "engine/gui/GuiStyle.h"

#include <algorithm>

#include "engine/gui/GuiContent.h"
#include "engine/lang/Utf8.h"
#include "engine/ui/text/FontAsset.h"

namespace Engine {

Vector2 GuiStyle::CalcSize(const GuiContent& content) const {
    float width = 0.0f;
    float height = 0.0f;
    if (!content.text.empty()) {
        const UI::SizedFace face = UI::FontAsset::Default()->Sized(static_cast<float>(EffectiveFontSize()));
        const std::u32string codePoints = Utf8::ToCodePoints(content.text);
        float line = 0.0f;
        int lines = 1;
        char32_t previous = 0;
        for (const char32_t c : codePoints) {
            if (c == U'\n') {
                width = std::max(width, line);
                line = 0.0f;
                // Kerning does not reach across a line break.
                previous = 0;
                ++lines;
                continue;
            }
            if (previous != 0) line += face.Kerning(previous, c);
            line += face.Advance(c);
            previous = c;
        }
        // The last line is not closed by a newline, so its width is counted here.
        width = std::max(width, line);
        height = face.lineHeight() * static_cast<float>(lines);
    }
    if (content.image) {
        width += static_cast<float>(content.image->width);
        // Text of 40 by 16 with an image of 20 by 32 needs 60 by 32.
        height = std::max(height, static_cast<float>(content.image->height));
    }
    return {width + static_cast<float>(padding.horizontal()), height + static_cast<float>(padding.vertical())};
}

} // namespace Engine
