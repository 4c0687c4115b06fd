/*
 * Sets up and refreshes one lane's cell: Initialise passes the economy on, SetUpCell gives each
 * button its upgrade kind and lane, and UpdateInfo then picks the look from the lane's state. The
 * visibility that UpdateInfo leaves on the unlock button, the overlay and the buttons' contents is
 * what HowManyCanAfford reads later, so a count is right only after a refresh. iNumOfButtons
 * bounds the loops that show, price and count the purchase buttons.
 */
#include "game/menus/MuliCell.h"

#include <algorithm>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/text/Text.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

void MuliCell::Reflect(Engine::TypeBuilder<MuliCell>& builder) {
    builder.Field("buttons", &MuliCell::buttons);
    builder.Field("TitleText", &MuliCell::TitleText);
    builder.Field("UnlockButton", &MuliCell::UnlockButton);
    builder.Field("Locked", &MuliCell::Locked);
    builder.Field("Panel", &MuliCell::Panel);
}

// A button without children is left alone, since its content is looked up as child 0.
void MuliCell::ShowContent(const Engine::Ref<CS_PurchaseButton>& button, bool shown) {
    if (!button) return;
    const Engine::Ref<Engine::Transform> transform = button->transform();
    if (transform->childCount() > 0) transform->GetChild(0)->sceneObject()->SetActive(shown);
}

// Reads the content's own active flag rather than its state in the hierarchy, so a cell inside a
// closed menu can still be counted for the tab's badge.
bool MuliCell::ContentShown(const Engine::Ref<CS_PurchaseButton>& button) {
    if (!button) return false;
    const Engine::Ref<Engine::Transform> transform = button->transform();
    return transform->childCount() > 0 && transform->GetChild(0)->sceneObject()->activeSelf();
}

void MuliCell::Initialise(const Engine::Ref<IdleGameManager>& a_idleManager) {
    // Every button counts as in use until SetUpCell narrows the number to the kinds it is given.
    iNumOfButtons = static_cast<std::int32_t>(buttons.size());
    for (const Engine::Ref<CS_PurchaseButton>& button : buttons)
        if (button) button->Initialise(a_idleManager);
    if (UnlockButton) UnlockButton->Initialise(a_idleManager);
    idleManager = a_idleManager;
}

// Can be called again with another zone or lane: kinds, title and look are all written anew. The
// zone and lane are stored first because UpdateInfo, called at the end, reads them.
void MuliCell::SetUpCell(const std::vector<Template::IdleUpgrade>& a_upgrades, Zone a_zone, std::int32_t a_iZone) {
    zone = a_zone;
    iZone = a_iZone;
    // Only buttons that have a kind are in use: an extra one would count as affordable and buy a
    // default kind.
    iNumOfButtons = static_cast<std::int32_t>(std::min(buttons.size(), a_upgrades.size()));
    for (std::int32_t i = 0; i < iNumOfButtons; ++i)
        if (const Engine::Ref<CS_PurchaseButton>& button = buttons[static_cast<std::size_t>(i)])
            button->SetUpgradeType(a_upgrades[static_cast<std::size_t>(i)], a_zone, a_iZone);
    // Hiding the surplus once is enough, because SetButtonsTo stops at iNumOfButtons and so does
    // not show these again.
    for (std::size_t i = static_cast<std::size_t>(iNumOfButtons); i < buttons.size(); ++i) ShowContent(buttons[i], false);
    if (UnlockButton) UnlockButton->SetUpgradeType(a_zone, a_iZone);
    // Covers a cell that was initialised without an economy; if the director has none either, the
    // title is left as it is.
    if (!idleManager)
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
    if (idleManager && TitleText) {
        std::string title;
        switch (zone) {
        case Zone::NONE: title = idleManager->GetTranslation(IdleGameManager::Menu::BAGGAGE); break;
        case Zone::INPUT: title = idleManager->GetTranslation(std::string("security desk")); break;
        case Zone::OUTPUT: title = idleManager->GetTranslation(std::string("passport booth")); break;
        case Zone::BUS: title = idleManager->GetTranslation(std::string("bus")); break;
        default: break;
        }
        // Lanes count from 0 but are shown from 1, so lane 0 of the bus zone reads as the
        // translated word followed by 1. A zone without a case, or an empty translation, keeps the
        // previous title.
        if (!title.empty()) TitleText->SetText(title + " " + std::to_string(iZone + 1));
    }
    UpdateInfo();
}

void MuliCell::SetButtonsTo(bool a_active) {
    for (std::int32_t i = 0; i < iNumOfButtons; ++i) ShowContent(buttons[static_cast<std::size_t>(i)], a_active);
}

void MuliCell::UpdateInfo() {
    const Engine::Ref<CS_AreaManager> areas = CS_AreaManager::Instance();
    // Zone NONE needs no area manager and is open in every lane. For other zones a missing manager
    // fails both this test and the next, so the cell ends up locked.
    const bool unlocked = zone == Zone::NONE || (areas && areas->IsZoneUnlocked(zone, iZone));
    const auto show = [](const Engine::Ref<Engine::SceneObject>& object, bool shown) {
        if (object) object->SetActive(shown);
    };
    if (unlocked) {
        SetButtonsTo(true);
        if (UnlockButton) UnlockButton->sceneObject()->SetActive(false);
        show(Locked, false);
        show(Panel, false);
    } else if (areas && areas->IsZoneUnlockalbe(zone, iZone)) {
        SetButtonsTo(false);
        if (UnlockButton) UnlockButton->sceneObject()->SetActive(true);
        show(Locked, false);
        show(Panel, false);
    } else {
        SetButtonsTo(false);
        if (UnlockButton) UnlockButton->sceneObject()->SetActive(false);
        show(Locked, true);
        show(Panel, true);
        // The overlay is already showing by now; if the economy or the area manager is missing, it
        // keeps the text it had.
        if (Locked && idleManager && areas)
            if (const Engine::Ref<Engine::UI::Text> text = Locked->GetComponentInChildren<Engine::UI::Text>(true))
                text->SetText(idleManager->GetTranslation(std::string("Level")) + " " + std::to_string(areas->GetUnlockLevel(zone, iZone)));
    }
    // Runs for all three looks, so the purchase buttons are refreshed even while their contents
    // are hidden.
    CheckIfCanAffordButtons();
    if (UnlockButton) UnlockButton->CheckIfCanAfford();
}

void MuliCell::UpdateText() {
    for (std::int32_t i = 0; i < iNumOfButtons; ++i)
        if (const Engine::Ref<CS_PurchaseButton>& button = buttons[static_cast<std::size_t>(i)]) button->CheckOnText();
}

void MuliCell::CheckIfCanAffordButtons() {
    for (std::int32_t i = 0; i < iNumOfButtons; ++i)
        if (const Engine::Ref<CS_PurchaseButton>& button = buttons[static_cast<std::size_t>(i)]) button->CheckIfCanAfford();
}

bool MuliCell::CanAffordSomething() { return HowManyCanAfford() > 0; }

// The checks follow the cell's looks: a visible unlock button is the one thing on offer and gives
// 1 or 0, a visible overlay gives 0, and otherwise the affordable buttons are added up. Three
// shown buttons of which two are affordable give 2.
std::int32_t MuliCell::HowManyCanAfford() {
    if (UnlockButton && UnlockButton->sceneObject()->activeSelf()) return UnlockButton->CanAfford() ? 1 : 0;
    if (Locked && Locked->activeSelf()) return 0;
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < iNumOfButtons; ++i) {
        const Engine::Ref<CS_PurchaseButton>& button = buttons[static_cast<std::size_t>(i)];
        if (button && ContentShown(button) && button->CanAfford()) ++count;
    }
    return count;
}

} // namespace Game
