#pragma once
// The colours of a selectable's tint transition, one per state, times `colorMultiplier`, faded over
// `fadeDuration` seconds of unscaled time.

#include "engine/math/Colour.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::UI {

/// The tint colours of a selectable (see the top of this header).
struct ColorBlock {
    static void Reflect(TypeBuilder<ColorBlock>& builder);

    Colour m_NormalColor = Colour::white();
    Colour m_HighlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Colour m_PressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Colour m_SelectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Colour m_DisabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float m_ColorMultiplier = 1.0f;
    float m_FadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

} // namespace Engine::UI
