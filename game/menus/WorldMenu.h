#pragma once
// The worlds menu: one row per world of the economy, in order. The world being played shows as
// current, earlier worlds as sold, the next world offers its price and later worlds wait for the one
// before them. Rows are built once by Initialise; UpdateInfo re-decides their looks when the menu
// opens, when the currency changes and after a world change. The menu's close control slides it
// down, closes the menus at once and hides the menu 0.25 s later with the queued station effects.
//
// Flags are expected in world order with names equal to the world ids: the row's flag is matched by
// name (the last match wins); the new-world pop-up's flag is taken by world number, and by name when
// Flags is shorter than the world list.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/menus/Flag.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine
namespace Engine::UI {
class Sprite;
class Text;
} // namespace Engine::UI
namespace Template {
class MetaDataStorageIdleWorld;
}

namespace Game {

class CS_DragUp;
class IdleGameManager;
class WorldCell;

/// The worlds menu (see the top of this header).
class WorldMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(WorldMenu, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<WorldMenu>& builder);

public:
    static constexpr float HideSeconds = 0.25f;

    /// Template of one row (a scene object or an object template) carrying a WorldCell.
    Engine::Ref<Engine::Object> CellsArchetype;
    Template::IdleTemplateGameManager::Menu menu = Template::IdleTemplateGameManager::Menu::WORLDS;
    Engine::Ref<Engine::UI::Text> Title;
    /// The slide-up panel on the menu's object or its parents.
    Engine::Ref<CS_DragUp> drag;
    Engine::Ref<Engine::Transform> ButtonParent;
    std::vector<Flag> Flags;
    Engine::Ref<IdleGameManager> idleManager;
    std::vector<Engine::Ref<Template::MetaDataStorageIdleWorld>> Worlds;
    /// One row per world; index = world.
    std::vector<Engine::Ref<WorldCell>> Cells;
    std::int32_t iCurrentWorld = 0;

    void Initialise(const Engine::Ref<IdleGameManager>& idleGame);
    void UpdateInfo();
    bool CanAffordSomething();
    std::int32_t HowManyCanAfford();
    void CheckOnAfford();
    /// The current world's flag (see the top of this header); none when there is none.
    Engine::Ref<Engine::UI::Sprite> GetCurrentFlag();
    /// The title of the current world's row; "" when there is none.
    std::string GetCurrentWorld();
    /// Bound to the menu's close control.
    void CloseMenu();

private:
    Engine::Routine HideAfterDelay();
};

} // namespace Game
