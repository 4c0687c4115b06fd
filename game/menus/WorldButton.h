#pragma once
// The purchase button of one row of the worlds menu. It shows the world's price, "Sold", "Current"
// or the world it waits for, and is live only for the next world while the soft currency covers
// its price.
//
// A press shows confetti at the touch and gives a heavy haptic pulse; it buys only when the row can
// be bought (the next world, not bought yet, affordable, its unlock level reached), so a second tap
// while the menu closes buys nothing. Buying switches the economy to the next world, resets the airport and closes the
// menu with the new-world pop-up. The price is not taken: the old world's balance stays saved with
// that world and the new world starts from its own initial currency.
//
// Currency changes reach the button through the menu controller (the worlds menu may never have
// been shown, so the button could not be relied on to remove a subscription of its own).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/ColorBlock.h"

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

/// A worlds menu row's purchase button (see the top of this header).
class WorldButton : public Engine::Behaviour {
    ENGINE_COMPONENT(WorldButton, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<WorldButton>& builder);

public:
    /// Confetti copies pooled per template.
    static constexpr std::int32_t ConfettiPoolSize = 10;

    Engine::Ref<Engine::UI::Button> PurchaseButton;
    Engine::Ref<Engine::UI::Text> CostText;
    /// The image on PurchaseButton's object, taken by Initialise.
    Engine::Ref<Engine::UI::Image> Background;
    Engine::Colour DisabledColor = Engine::Colour::grey();
    Engine::Colour EnabledColor = Engine::Colour::white();
    double dCost = 0.0;
    Engine::Ref<IdleGameManager> idleManager;
    Engine::UI::ColorBlock disabledBlock;
    Engine::UI::ColorBlock enabledBlock;
    Engine::Ref<Engine::Object> Confetti;
    /// Decorations switched off for sold and current worlds.
    std::vector<Engine::Ref<Engine::UI::Image>> images;
    /// This is the next world.
    bool CanBuy = false;
    /// Sold, current or just bought.
    bool used = false;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idleManager);
    void SetCost(double a_dCost);
    void SetCanBuy(bool value) { CanBuy = value; }
    void SetToSold();
    void SetToCurrent();
    void SetToNext();
    void SetToWaitingOn(const std::string& a_s);
    void SetImagesTo(bool a_active);
    void CheckIfCanAfford();
    bool CanAfford();
    /// Bound to the button (see the top of this header).
    void ButtonPressed();
    /// The shared money form (MoneyShortValue).
    static std::string ShortValue(double value);

private:
    /// The button's idle manager, else the director's (kept then).
    Engine::Ref<IdleGameManager> Economy();
};

} // namespace Game
