#pragma once
// A station's side tab: the on-screen handle of one zone, which opens the zone's menu through the
// menu controller and carries a badge with the number of affordable purchases. The controller shows
// or hides it (SetShow) and writes its badge for the planes and destinations (SetTo); a hidden tab
// keeps its badge off and opens nothing, as does a tab whose station area has not been found yet.
//
// Once its area is found the tab slides along the screen edge every frame to stay level (in screen
// x) with the station through the main camera. Every iFrameBreak-th frame it checks for a newly
// unlockable lane, plane or destination the player has not looked at (the badge jiggles while there
// is one) and, for the lane zones, rewrites its badge from its zone menu; a zone without a menu has
// nothing to refresh or count. A title still empty by then is written from the economy, which may
// cache its menu titles after the tabs were set up.
//
// Initialise waits for the whole airport: while the scene does not hold exactly StationAreaCount
// station areas it retries once a second of game time (one pending retry, which ends with the tab).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleTemplateGameManager.h"

namespace Engine {
class Animator;
class Camera;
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

    /// The station areas of a whole airport.
    static constexpr std::size_t StationAreaCount = 12;
    /// Seconds of game time between two attempts of Initialise.
    static constexpr float RetrySeconds = 1.0f;

    /// The badge; carries an animator with the booleans "show" and "jiggle".
    Engine::Ref<Engine::SceneObject> Number;
    Engine::Ref<Engine::UI::Text> NumberText;
    Zone zone = Zone::NONE;
    Menu menu = Menu::BAGGAGE;
    /// The station area the tab opens (the last of its zone found).
    Engine::Ref<CS_TapAreas> area;
    /// The tab's computed screen position.
    Engine::Vector3 v3Cam;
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
    /// Every station area found in the scene by the last Initialise.
    std::vector<Engine::Ref<CS_TapAreas>> taps;
    Engine::Ref<Engine::Camera> cam;
    bool bBeenInitialised = false;
    /// Per entry of areas: its new unlock has been seen.
    std::vector<bool> bBeenClicked;
    /// Frames between two badge and jiggle checks.
    std::int32_t iFrameBreak = 4;
    std::int32_t iCurrentFrame = 0;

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
    /// Whether a lane of the zone has reached its unlock level, is still locked and has not been
    /// seen; with a_bSetToClicked the first such lane is marked seen.
    bool CanUnlockANewOne(bool a_bSetToClicked);
    /// Bound to the tab's button: haptic pulse, design event (menu + " Tab Clicked", level), and the
    /// zone's menu opens.
    void OpenMenu();
    Zone GetZone() const { return zone; }

protected:
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    /// The first-frame set-up, on first use when the first frame has not come yet.
    void EnsureParts();
    bool partsTaken_ = false;
    /// Follows the area along the screen edge.
    void Follow();
    /// The jiggle and badge checks.
    void CheckBadge();
    /// Whether the zone has an unseen new unlock (marking it seen with a_bSetToClicked).
    bool NewUnlock(bool a_bSetToClicked);
    Engine::Routine RetryInitialise();
    Engine::RoutineHandle retry_;
};

} // namespace Game
