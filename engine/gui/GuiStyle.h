#pragma once
// How an immediate-mode control looks and how big its content is: a named style with a font size,
// text alignment, text colour and padding. Styles are values: copying one gives an independent
// style (a caller that wants a bigger font copies the skin's and changes the copy).
//
// CalcSize measures a content with the default font (DejaVu Sans, unhinted, so sizes scale
// linearly and are the same on every machine): the widest line's advances and kerning by the
// number of lines times the line height, an image beside the text, plus the padding.

#include <cstdint>
#include <string>

#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/layout/TextAnchor.h"

namespace Engine {

struct GuiContent;

/// A control's look (see the top of this header).
class GuiStyle {
public:
    /// The font size a style of size 0 uses.
    static constexpr std::int32_t kDefaultFontSize = 14;

    GuiStyle() = default;
    explicit GuiStyle(std::string styleName) : name(std::move(styleName)) {}

    std::string name;
    /// Points; 0 is kDefaultFontSize.
    std::int32_t fontSize = 0;
    UI::TextAnchor alignment = UI::TextAnchor::UpperLeft;
    /// The text colour in the normal state.
    Colour textColour = Colour(0.9f, 0.9f, 0.9f, 1.0f);
    /// Between the control's edge and its content.
    UI::RectOffset padding;

    /// The size the content takes in this style, padding included (see the top of this header).
    Vector2 CalcSize(const GuiContent& content) const;
    /// fontSize, or kDefaultFontSize for 0.
    std::int32_t EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
};

} // namespace Engine
