#pragma once
// The sprites of a selectable's sprite-swap transition; an empty one shows the image's own sprite.

#include "engine/object/Ref.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::UI {

class Sprite;

/// The sprites of a selectable's states (see the top of this header).
struct SpriteState {
    static void Reflect(TypeBuilder<SpriteState>& builder);

    Ref<Sprite> m_HighlightedSprite;
    Ref<Sprite> m_PressedSprite;
    Ref<Sprite> m_SelectedSprite;
    Ref<Sprite> m_DisabledSprite;
};

} // namespace Engine::UI
