#pragma once
// A menu button's two pictures; availability changes nothing on it (the menus show their own state).

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class Sprite;
}

namespace Game {

/// A menu button's pictures (see the top of this header).
class CS_MenuButton : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_MenuButton, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_MenuButton>& builder);

public:
    Engine::Ref<Engine::UI::Sprite> NotActive;
    Engine::Ref<Engine::UI::Sprite> Active;

    /// Has no effect.
    void SetAvailable(bool available) { (void)available; }
};

} // namespace Game
