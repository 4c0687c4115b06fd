/*
 * Keeps the state of one purchase button in two flags, CanBuy and used, which the SetTo methods
 * set and CanAfford combines with the economy's currency, world number and unlock level.
 * CheckIfCanAfford turns that answer into colours and interactability, and ButtonPressed asks it
 * again before buying. The SetTo methods change texts, flags and decorations but not colours, so
 * CheckIfCanAfford has to follow them. Initialise should come first, since it reads the colours
 * used for the live and disabled looks.
 */
#include "game/menus/WorldButton.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/services/device/HapticFeedback.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/MenuRows.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/PoolManager.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.WorldButton";

} // namespace

// Background, EnabledColor and the two colour blocks are not registered, because Initialise
// derives them from PurchaseButton and DisabledColor.
void WorldButton::Reflect(Engine::TypeBuilder<WorldButton>& builder) {
    builder.Field("PurchaseButton", &WorldButton::PurchaseButton);
    builder.Field("CostText", &WorldButton::CostText);
    builder.Field("DisabledColor", &WorldButton::DisabledColor);
    builder.Field("Confetti", &WorldButton::Confetti);
    builder.Field("images", &WorldButton::images);
    builder.Method("ButtonPressed", &WorldButton::ButtonPressed);
}

std::string WorldButton::ShortValue(double value) { return MoneyShortValue(value); }

// Can still return null when there is no director or it has no manager, so callers test the
// result.
Engine::Ref<IdleGameManager> WorldButton::Economy() {
    if (!idleManager)
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
    return idleManager;
}

void WorldButton::Initialise(const Engine::Ref<IdleGameManager>& a_idleManager) {
    idleManager = a_idleManager;
    if (PurchaseButton) {
        Background = PurchaseButton->GetComponent<Engine::UI::Image>();
        enabledBlock = PurchaseButton->colors();
    }
    if (Background) EnabledColor = Background->color();
    // Must follow the read of enabledBlock above, from which the disabled block is made.
    disabledBlock = DisabledColours(enabledBlock, DisabledColor);
    if (const Engine::Ref<PoolManager> pools = PoolManager::poolManager(); pools && Confetti) {
        Engine::Ref<Engine::Transform> parent;
        if (Background)
            if (const Engine::Ref<Engine::UI::Canvas> canvas = Background->canvas()) parent = canvas->transform();
        // The parent stays null when there is no Background or it has no canvas.
        pools->CreatePool(Confetti, ConfettiPoolSize, parent);
    }
}

void WorldButton::SetCost(double a_dCost) {
    dCost = a_dCost;
    if (CostText) CostText->SetText(MoneyText(dCost));
}

void WorldButton::SetToSold() {
    if (const Engine::Ref<IdleGameManager> economy = Economy())
        if (CostText) CostText->SetText(economy->GetTranslation(std::string("Sold")));
    // Set even when no economy could supply the text. used overrides CanBuy in CanAfford, so
    // CanBuy need not be cleared.
    used = true;
    SetImagesTo(false);
}

void WorldButton::SetToCurrent() {
    if (const Engine::Ref<IdleGameManager> economy = Economy())
        if (CostText) CostText->SetText(economy->GetTranslation(std::string("Current")));
    used = true;
    SetImagesTo(false);
}

// Puts back the price that SetToWaitingOn may have replaced, using the dCost stored by SetCost. It
// leaves used alone, so a row once marked sold does not become buyable here.
void WorldButton::SetToNext() {
    CanBuy = true;
    SetImagesTo(true);
    if (CostText) CostText->SetText(MoneyText(dCost));
}

// Changes the text alone; the caller clears CanBuy, as WorldCell::SetToUnAvailable does.
void WorldButton::SetToWaitingOn(const std::string& a_s) {
    if (const Engine::Ref<IdleGameManager> economy = Economy())
        if (CostText) CostText->SetText(economy->GetWaitingForCountry(a_s));
}

void WorldButton::SetImagesTo(bool a_active) {
    for (const Engine::Ref<Engine::UI::Image>& image : images)
        if (image && image->enabled() != a_active) image->SetEnabled(a_active);
}

// The button does not know its own row: it tests, and ButtonPressed buys, the world after the
// current one. CanBuy must therefore be set on that row alone. A balance equal to the price is
// enough.
bool WorldButton::CanAfford() {
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (!economy || !CanBuy || used || economy->Currency() < dCost) return false;
    // The economy keeps a world only once the player's level has reached it: bought earlier, the
    // world would not take and the old world's balance would be overwritten.
    const std::int32_t next = economy->World() + 1;
    // The range test comes first so that GetWorldUnlocked gets a valid index. With 5 worlds and
    // World() at 4, next is 5 and there is nothing left to buy.
    return next < static_cast<std::int32_t>(economy->GetWorlds().size()) && economy->GetWorldUnlocked(next);
}

void WorldButton::CheckIfCanAfford() {
    // Asked once, so the background, button and text cannot disagree within one refresh.
    const bool affordable = CanAfford();
    if (Background) Background->SetColor(affordable ? EnabledColor : DisabledColor);
    if (PurchaseButton) {
        PurchaseButton->SetColors(affordable ? enabledBlock : disabledBlock);
        PurchaseButton->SetInteractable(affordable);
    }
    if (CostText) CostText->SetColor(affordable ? Engine::Colour::white() : (used ? Engine::Colour::black() : DisabledColor));
}

void WorldButton::ButtonPressed() {
    if (const Engine::Ref<PoolManager> pools = PoolManager::poolManager(); pools && Confetti) {
        Engine::Vector3 at = Engine::Input::mousePosition();
        // A touch, when there is one, takes the place of the mouse position.
        if (Engine::Input::touchCount() > 0) {
            const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
            at = Engine::Vector3(touch.x, touch.y, 0.0f);
        }
        pools->ReuseObject(Confetti, at.x, at.y, 0.0f, 0.0f, 0.0f);
    }
    Kestrune::HapticFeedback::ImpactVibrate(Kestrune::HapticFeedback::ImpactStyle::Heavy);

    // Only the next world, once: a second tap while the menu closes would otherwise skip a world.
    if (!CanAfford()) return;
    // idleManager can be used without a test: CanAfford returned true, so Economy has found and
    // kept one.
    const std::int32_t next = idleManager->World() + 1;
    // Set before the switch, so a further press during it fails CanAfford.
    used = true;
    CheckIfCanAfford();
    try {
        idleManager->SetNewWorld(next);
    } catch (const Engine::Exception& refusal) {
        // Lets CanAfford pass again; the look follows at the next CheckIfCanAfford. The return
        // keeps a refused purchase from resetting the game or closing the menu.
        used = false;
        Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, std::string("World purchase refused: ") + refusal.what(), this);
        return;
    }
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) director->ResetGame();
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->CloseWorldsMenu();
}

} // namespace Game
