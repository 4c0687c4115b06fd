/*
 * Passes the menu's decisions about one row on to its widgets: the shade is switched here, while
 * price, state and affordability go to the row's WorldButton. Each widget reference is optional
 * and tested before use. The state methods leave colours alone, so CheckOnAfford has to follow
 * them.
 */
#include "game/menus/WorldCell.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "game/menus/WorldButton.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

void WorldCell::Reflect(Engine::TypeBuilder<WorldCell>& builder) {
    builder.Field("UnlockButton", &WorldCell::UnlockButton);
    builder.Field("Flag", &WorldCell::Flag);
    builder.Field("Title", &WorldCell::Title);
    builder.Field("Earnings", &WorldCell::Earnings);
    builder.Field("Panel", &WorldCell::Panel);
}

void WorldCell::Initialise(const Engine::Ref<IdleGameManager>& idle) {
    im = idle;
    if (UnlockButton) UnlockButton->Initialise(idle);
}

void WorldCell::SetPanelShown(bool shown) {
    if (Panel) Panel->SetActive(shown);
}

// a_b decides the shade alone; the button is set to waiting either way.
void WorldCell::SetToUnAvailable(bool a_b, const std::string& a_sPrevious) {
    SetPanelShown(a_b);
    if (!UnlockButton) return;
    // Needed because SetToWaitingOn changes only the text and would leave an earlier CanBuy in
    // force.
    UnlockButton->SetCanBuy(false);
    UnlockButton->SetToWaitingOn(a_sPrevious);
    UnlockButton->SetImagesTo(true);
}

// a_b only drives the shade, inverted; the button becomes the next world's for either value.
void WorldCell::CanBuy(bool a_b) {
    SetPanelShown(!a_b);
    if (UnlockButton) UnlockButton->SetToNext();
}

void WorldCell::SetToSold(bool a_b) {
    bLocked = a_b;
    SetPanelShown(false);
    if (UnlockButton) UnlockButton->SetToSold();
}

void WorldCell::SetToCurrent() {
    SetPanelShown(false);
    bLocked = true;
    if (UnlockButton) UnlockButton->SetToCurrent();
}

void WorldCell::SetTitle(const std::string& title) {
    if (Title) Title->SetText(title);
}

// Reads the title back from the widget, so a row without a Title gives "" and the name is the
// displayed one, not the world id.
std::string WorldCell::GetTitle() const { return Title ? Title->text() : std::string(); }

void WorldCell::SetFlag(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (Flag) Flag->SetSprite(sprite);
}

void WorldCell::SetEarnings(const std::string& a_sEarnings) {
    // WorldMenu sets the earnings before it calls Initialise, so on the first set-up im is still
    // null and the director's manager supplies the translation. A factor of "2.5" without any
    // manager gives "Earnings: x 2.5".
    Engine::Ref<IdleGameManager> economy = im;
    if (!economy)
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) economy = director->GetIdleManager();
    if (Earnings) Earnings->SetText((economy ? economy->GetTranslation(std::string("Earnings")) : std::string("Earnings")) + ": x " + a_sEarnings);
}

void WorldCell::SetCost(double a_iCost) {
    Cost = a_iCost;
    if (UnlockButton) UnlockButton->SetCost(a_iCost);
}

void WorldCell::CheckOnAfford() {
    if (UnlockButton) UnlockButton->CheckIfCanAfford();
}

// Tests the button object's own active flag, so a row still counts while the menu around it is
// hidden.
bool WorldCell::CanAffordSomething() { return UnlockButton && UnlockButton->sceneObject()->activeSelf() && UnlockButton->CanAfford(); }

} // namespace Game
