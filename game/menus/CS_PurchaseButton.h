#pragma once
// The button that buys one upgrade of one station lane (or of the carousel), or unlocks that lane,
// in a zone menu. It caches the price it shows and greys itself out while the soft currency is short
// or the upgrade is at its maximum level.
//
// A press always shows the confetti at the touch and gives a heavy haptic pulse; then, at most once
// per frame (a double tap in one frame buys once):
//   - an upgrade is bought only when the economy itself says it can be (CanUpgrade, with the real
//     price, not the cached one); the carousel's through the economy, a lane's through the area
//     manager to its station; a purchase counts when the level read back went up;
//   - an unlock goes through the area manager's paid unlock, which charges only a lane that is still
//     locked and whose unlock level is reached;
//   - only a purchase that happened queues the station's effect with the menu controller and sends
//     the design event (area + " Upgrade", the button's name or "Unlock", the level, "Player Level " +
//     level). An economy refusal is logged and ends the press; it never leaves the click.
// Prices are written in the game's shared money form (MoneyText).

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/ColorBlock.h"
#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Game {

class IdleGameManager;

/// A zone menu's purchase button (see the top of this header).
class CS_PurchaseButton : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_PurchaseButton, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_PurchaseButton>& builder);

public:
    /// Confetti copies pooled per template.
    static constexpr std::int32_t ConfettiPoolSize = 10;

    Engine::Ref<Engine::UI::Text> NameText;
    Engine::Ref<Engine::UI::Text> ValueText;
    Engine::Ref<Engine::UI::Button> PurchaseButton;
    Engine::Ref<Engine::UI::Text> CostText;
    /// The image on PurchaseButton's object, taken by Initialise.
    Engine::Ref<Engine::UI::Image> Background;
    Engine::Colour DisabledColor = Engine::Colour::grey();
    Engine::Colour EnabledColor = Engine::Colour::white();
    Template::IdleUpgrade upgradeType = Template::IdleUpgrade::Product;
    Zone zone = Zone::NONE;
    /// Lane index within the zone.
    std::int32_t iZone = 0;
    /// The cached price: the upgrade's cost, or the lane's initial cost for an unlock button.
    double dCost = 0.0;
    bool bAtMax = false;
    Area area = Area::NONE;
    Engine::Ref<IdleGameManager> idleManager;
    Engine::UI::ColorBlock disabledBlock;
    Engine::UI::ColorBlock enabledBlock;
    bool bUnlockButton = false;
    /// Object template of the confetti burst.
    Engine::Ref<Engine::Object> Confetti;
    /// The localised maxed text.
    std::string sMax;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idleManager);
    /// An upgrade button of that kind, zone and lane, refreshed.
    void SetUpgradeType(Template::IdleUpgrade a_upgrade, Zone a_zone, std::int32_t a_iZone);
    /// The unlock button of that lane.
    void SetUpgradeType(Zone a_zone, std::int32_t a_iZone);
    /// Bound to the engine button's click (see the top of this header).
    void ButtonPressed();
    void UpdateText();
    void CheckOnText();
    void CheckIfCanAfford();
    bool CanAfford();
    /// The maxed state when the level is the kind's maximum (or above); answers whether it applies.
    bool CheckForMax(std::int32_t a_iLevel);
    bool AtMax() const { return bAtMax; }
    void SetUpPool();
    /// The shared money form (MoneyShortValue).
    static std::string ShortValue(double value);

private:
    /// The saved level of upgradeType at this button's lane (the carousel's for zone NONE).
    std::int32_t CurrentLevel() const;
    /// Whether the economy would sell the next level now, at its own price.
    bool EconomyCanUpgrade();
    /// Points the economy's current lane of the zone at this button's lane.
    void SelectLane();
    void ApplyLook(bool enabled);
    void LogPurchase(std::int32_t level);
    /// The frame of the last press that got past the feedback; -1 before any.
    std::int32_t lastPressFrame_ = -1;
};

} // namespace Game
