#pragma once
// One lane's cell in a zone menu, in one of three looks decided by UpdateInfo: unlocked (its purchase
// buttons), unlockable (its unlock button) or locked (an overlay with the level it needs). Each
// purchase button's visible content is the first child of the button's transform; the cell hides
// and shows that child, not the button. Buttons beyond the menu's upgrade kinds are hidden and never
// counted or bought; kinds beyond the cell's buttons are skipped.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Text;
}

namespace Game {

class CS_PurchaseButton;
class IdleGameManager;

/// A lane's cell (see the top of this header).
class MuliCell : public Engine::Behaviour {
    ENGINE_COMPONENT(MuliCell, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<MuliCell>& builder);

public:
    std::vector<Engine::Ref<CS_PurchaseButton>> buttons;
    Engine::Ref<Engine::UI::Text> TitleText;
    Engine::Ref<CS_PurchaseButton> UnlockButton;
    /// The locked overlay; its first text child shows the level needed.
    Engine::Ref<Engine::SceneObject> Locked;
    Engine::Ref<Engine::SceneObject> Panel;
    Zone zone = Zone::NONE;
    std::int32_t iZone = 0;
    /// The buttons in use: min(buttons, the menu's upgrade kinds).
    std::int32_t iNumOfButtons = 0;
    Engine::Ref<IdleGameManager> idleManager;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idleManager);
    void SetUpCell(const std::vector<Template::IdleUpgrade>& a_upgrades, Zone a_zone, std::int32_t a_iZone);
    void UpdateInfo();
    void UpdateText();
    void SetButtonsTo(bool a_active);
    void CheckIfCanAffordButtons();
    bool CanAffordSomething();
    std::int32_t HowManyCanAfford();

private:
    static void ShowContent(const Engine::Ref<CS_PurchaseButton>& button, bool shown);
    static bool ContentShown(const Engine::Ref<CS_PurchaseButton>& button);
};

} // namespace Game
