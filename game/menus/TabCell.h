#pragma once
// A station's side tab: the on-screen handle of one zone, which opens the zone's menu through the
// menu controller and carries a badge with the number of affordable purchases. The controller shows
// or hides it (SetShow) and writes its badge for the planes and destinations (SetTo); a hidden tab
// keeps its badge off and opens nothing, as does a tab whose station area has not been found yet.
// Following the station along the screen edge and the badge's own checks of the other zones are not
// part of this class yet.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine
namespace Engine::UI {
class Text;
}

namespace Game {

class CS_TapAreas;
class CS_UIManager;
class IdleGameManager;
class PopUpMenu;

/// A station's side tab (see the top of this header).
class TabCell : public Engine::Behaviour {
    ENGINE_COMPONENT(TabCell, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<TabCell>& builder);

public:
    using Menu = Template::IdleTemplateGameManager::Menu;

    /// The badge; carries an animator with the booleans "show" and "jiggle".
    Engine::Ref<Engine::SceneObject> Number;
    Engine::Ref<Engine::UI::Text> NumberText;
    Zone zone = Zone::NONE;
    Menu menu = Menu::BAGGAGE;
    /// The station area the tab opens (the last of its zone found).
    Engine::Ref<CS_TapAreas> area;
    Engine::Ref<Engine::UI::Text> title;
    /// The badge's animator.
    Engine::Ref<Engine::Animator> anim;
    std::vector<Engine::Ref<CS_TapAreas>> areas;
    std::int32_t iAreaCount = 0;
    /// The tab's own animator; its boolean "show" slides the tab in or out.
    Engine::Ref<Engine::Animator> tabAnim;
    bool bShow = false;
    std::int32_t iShowHash = 0;
    std::int32_t iJiggleHash = 0;
    Engine::Ref<CS_UIManager> manager;
    Engine::Ref<PopUpMenu> popUpMenu;
    Engine::Ref<IdleGameManager> idleManager;
    bool bBeenInitialised = false;

    /// The menu of a zone: NONE BAGGAGE, INPUT SECURITY, OUTPUT PASSPORT, PLANES, DEST DESTINATIONS, BUS BUSES.
    static Menu MenuOf(Zone zone);

    /// Finds the station areas of the tab's zone among the scene's areas.
    void Initialise();
    void SetMenu();
    void SetShow(bool a_b);
    /// The badge on with the number, or off; ignored while the tab is hidden.
    void SetTo(bool a_bEnable, std::int32_t a_iAfford);
    void Enable(std::int32_t a_iAfford);
    void Disable();
    /// Bound to the tab's button: haptic pulse, design event (menu + " Tab Clicked", level), and the
    /// zone's menu opens.
    void OpenMenu();
    Zone GetZone() const { return zone; }

protected:
    Engine::Routine FirstFrameStep() override;

private:
    /// The first-frame set-up, on first use when the first frame has not come yet.
    void EnsureParts();
    bool partsTaken_ = false;
};

} // namespace Game
