#pragma once
// The worlds menu as the menu controller drives it: bound to the economy, refreshed when it opens,
// asked what the player can afford for the worlds button's badge, and closed by its own control
// (slide down, hidden 0.25 s later with the queued station effects played, menus closed at once).
// The rows of worlds and their purchase are not part of this class yet: it offers nothing to buy.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine::UI {
class Sprite;
}

namespace Game {

class CS_DragUp;
class IdleGameManager;

/// The worlds menu (see the top of this header).
class WorldMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(WorldMenu, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<WorldMenu>& builder);

public:
    static constexpr float HideSeconds = 0.25f;

    Engine::Ref<IdleGameManager> idleManager;
    /// The slide-up panel on the menu's object or its parents.
    Engine::Ref<CS_DragUp> PopMenu;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idleManager);
    void UpdateInfo() {}
    void CheckOnAfford() {}
    bool CanAffordSomething() { return false; }
    std::int32_t HowManyCanAfford() { return 0; }
    /// The current world's localised name; "" without an economy or world.
    std::string GetCurrentWorld() const;
    /// The current world's flag; none.
    Engine::Ref<Engine::UI::Sprite> GetCurrentFlag() const { return {}; }
    /// Bound to the menu's close control.
    void CloseMenu();

private:
    Engine::Routine HideAfterDelay();
};

} // namespace Game
