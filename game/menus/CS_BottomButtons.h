#pragma once
// A bar of purchase buttons that follows one selected station area along the bottom of the screen:
// two upgrade buttons for an unlocked area, or one unlock button for a locked area whose unlock
// level is reached, under the area's name. Nothing in the game initialises it; its operations are
// there for scene bindings.
//
// A change of area (ChangeArea, UnlockCurrentArea) fires the bar's "change" trigger and runs a
// routine: SwapSeconds later the new state is set up, another SwapSeconds later the bar takes the
// next change (bChanging). An area below its unlock level is refused at once.
//
// The unlock is paid: UnlockCurrentArea presses the unlock button, whose unlock goes through the
// area manager's paid purchase; only an area that is then unlocked is shown again with its upgrades.
// Routines belong to the bar and end with it; the bar holds no economy subscription.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine
namespace Engine::UI {
class Text;
class VerticalLayoutGroup;
} // namespace Engine::UI

namespace Game {

class CS_PurchaseButton;
class CS_TapAreas;
class IdleGameManager;

/// The bottom purchase bar (see the top of this header).
class CS_BottomButtons : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_BottomButtons, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_BottomButtons>& builder);

public:
    /// Seconds of game time of each half of a change.
    static constexpr float SwapSeconds = 0.5f;

    /// The first two are used.
    std::vector<Engine::Ref<CS_PurchaseButton>> Buttons;
    Engine::Ref<Engine::UI::Text> AreaTitle;
    Engine::Ref<Engine::SceneObject> UnlockSection;
    Engine::Ref<Engine::SceneObject> UpgradeSection;
    Engine::Ref<CS_PurchaseButton> UnlockButton;
    /// The vertical layout group on the bar.
    Engine::Ref<Engine::UI::VerticalLayoutGroup> vert;
    /// The animator on the bar; trigger "change".
    Engine::Ref<Engine::Animator> anim;
    /// A change is running.
    bool bChanging = false;
    /// The selected area.
    Engine::Ref<CS_TapAreas> area;
    // Layout measures in pixels.
    float fDiff = 0.0f;
    float fButtonSize = 0.0f;
    float fHeight = 0.0f;
    float fSpacing = 0.0f;
    float fMax = 0.0f;

    void Initialise(const Engine::Ref<IdleGameManager>& idleGame);
    void SetUpPool();
    /// Selects another area, or deselects the selected one (or none); see the top of this header.
    void ChangeArea(const Engine::Ref<CS_TapAreas>& a_area);
    /// Buys the selected locked area through the unlock button; nothing while a change runs.
    void UnlockCurrentArea();
    void UpgradeCurrentArea(Template::IdleUpgrade a_upgrade);
    void ChangeToUnlockButtonSize();
    void ChangeToUpgradeButtonSize();

protected:
    void FrameStep() override;

private:
    void EnsureParts();
    void SetPadding();
    /// Fires "change" and starts the routine; a bar that is not active cannot run it and changes nothing.
    void StartChange(Engine::Routine routine);
    Engine::Routine Select(Engine::Ref<CS_TapAreas> a_area);
    Engine::Routine Deselect();
    bool partsTaken_ = false;
};

} // namespace Game
