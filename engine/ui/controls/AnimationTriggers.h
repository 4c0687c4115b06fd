#pragma once
// The animator trigger names of a selectable's animation transition, one per state.

#include <string>

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Engine::UI {

/// The trigger names of a selectable's states (see the top of this header).
struct AnimationTriggers {
    static void Reflect(TypeBuilder<AnimationTriggers>& builder);

    std::string m_NormalTrigger = "Normal";
    std::string m_HighlightedTrigger = "Highlighted";
    std::string m_PressedTrigger = "Pressed";
    std::string m_SelectedTrigger = "Selected";
    std::string m_DisabledTrigger = "Disabled";
};

} // namespace Engine::UI
