#pragma once
// A zone menu: the menu a station's side tab opens (carousel, security, passport, bus). It holds one
// cell per lane; each frame while shown the cells re-check which of their buttons the player can
// afford, so the buttons follow the soft currency without listening to it. It counts what can be
// afforded for the side tab's badge. The menu controller opens, switches and closes it.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

namespace Engine::UI {
class Text;
}

namespace Game {

class CS_DragUp;
class IdleGameManager;
class MuliCell;

/// A zone menu (see the top of this header).
class PopUpMenu : public Engine::Behaviour {
    ENGINE_COMPONENT(PopUpMenu, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<PopUpMenu>& builder);

public:
    /// Seconds from sliding down to hiding the menu's object.
    static constexpr float HideSeconds = 0.25f;

    /// Upgrade kinds offered in every cell, in button order.
    std::vector<Template::IdleUpgrade> Upgrades;
    /// One cell per lane, index = lane.
    std::vector<Engine::Ref<MuliCell>> Cells;
    Zone zone = Zone::NONE;
    Template::IdleTemplateGameManager::Menu menu = Template::IdleTemplateGameManager::Menu::SECURITY;
    Engine::Ref<Engine::UI::Text> Title;
    /// The slide-up panel on the menu's object or its parents.
    Engine::Ref<CS_DragUp> PopMenu;
    std::int32_t iNumOfCells = 0;

    void Initialise(const Engine::Ref<IdleGameManager>& idleGame);
    void UpdateInfo();
    void UpdateText();
    void Reset();
    /// Refreshes the cell of that lane; nothing for a lane without a cell.
    void UnlockZone(std::int32_t a_iZone);
    Zone GetZone() const { return zone; }
    bool CanAffordSomething();
    std::int32_t HowManyCanAfford();
    /// Bound to the menu's close control: slides down, hides the menu 0.25 s later and plays the
    /// queued station effects, and closes the menus at once.
    void CloseMenu();
    /// Another menu replaces this one: slides down, hidden 0.25 s later.
    void ChangeMenu();

protected:
    void FrameStep() override;

private:
    Engine::Routine HideAfterDelay(bool playEffects);
    /// The economy the cells were set up with.
    Engine::Ref<IdleGameManager> idleManager_;
};

} // namespace Game
