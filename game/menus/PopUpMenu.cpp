/*
 * Runs a zone menu as a thin layer over its cells: refreshes, text updates and affordability
 * counts are passed to each cell, and the answers are combined. Initialise has to come first,
 * since it supplies the economy that FrameStep checks for and the sliding panel that closing
 * moves. Closing and switching share one delayed routine that hides the object after the slide.
 */
#include "game/menus/PopUpMenu.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/MuliCell.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace Game {

void PopUpMenu::Reflect(Engine::TypeBuilder<PopUpMenu>& builder) {
    builder.Field("Upgrades", &PopUpMenu::Upgrades);
    builder.Field("Cells", &PopUpMenu::Cells);
    builder.Field("zone", &PopUpMenu::zone);
    builder.Field("menu", &PopUpMenu::menu);
    builder.Field("Title", &PopUpMenu::Title);
    builder.Method("CloseMenu", &PopUpMenu::CloseMenu);
}

// A cell's position in Cells is its lane, so an empty entry is skipped without moving the later
// cells to another lane.
void PopUpMenu::Initialise(const Engine::Ref<IdleGameManager>& idleGame) {
    idleManager_ = idleGame;
    iNumOfCells = static_cast<std::int32_t>(Cells.size());
    for (std::int32_t i = 0; i < iNumOfCells; ++i) {
        const Engine::Ref<MuliCell>& cell = Cells[static_cast<std::size_t>(i)];
        if (!cell) continue;
        cell->Initialise(idleGame);
        cell->SetUpCell(Upgrades, zone, i);
    }
    // The title comes from the menu value and the cells from the zone value; the two are set
    // separately and have to match.
    if (Title && idleGame) Title->SetText(idleGame->GetTranslation(menu));
    PopMenu = sceneObject()->GetComponentInParent<CS_DragUp>(true);
}

void PopUpMenu::FrameStep() {
    // During a restart the old scene lives one more frame beside an economy without its save game.
    if (!sceneObject()->activeInHierarchy() || !idleManager_ || !idleManager_->TemplateSaveGameManager()) return;
    for (const Engine::Ref<MuliCell>& cell : Cells)
        if (cell) cell->CheckIfCanAffordButtons();
}

void PopUpMenu::UpdateInfo() {
    for (const Engine::Ref<MuliCell>& cell : Cells)
        if (cell) cell->UpdateInfo();
}

void PopUpMenu::UpdateText() {
    for (const Engine::Ref<MuliCell>& cell : Cells)
        if (cell) cell->UpdateText();
}

// Gives every cell its kinds and lane again, but keeps the economy, the title and the panel from
// Initialise.
void PopUpMenu::Reset() {
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const Engine::Ref<MuliCell>& cell = Cells[i];
        if (!cell) continue;
        cell->SetUpCell(Upgrades, zone, static_cast<std::int32_t>(i));
        cell->UpdateInfo();
    }
}

void PopUpMenu::UnlockZone(std::int32_t a_iZone) {
    if (a_iZone < 0 || a_iZone >= static_cast<std::int32_t>(Cells.size())) return;
    if (const Engine::Ref<MuliCell>& cell = Cells[static_cast<std::size_t>(a_iZone)]) cell->UpdateInfo();
}

bool PopUpMenu::CanAffordSomething() {
    for (const Engine::Ref<MuliCell>& cell : Cells)
        if (cell && cell->CanAffordSomething()) return true;
    return false;
}

// Adds up the cells' counts, so cells giving 2, 0 and 1 make 3.
std::int32_t PopUpMenu::HowManyCanAfford() {
    std::int32_t count = 0;
    for (const Engine::Ref<MuliCell>& cell : Cells)
        if (cell) count += cell->HowManyCanAfford();
    return count;
}

void PopUpMenu::CloseMenu() {
    if (PopMenu) PopMenu->SetTo(false);
    // The routine starts only while the object is active in the hierarchy, so closing an already
    // hidden menu does not reach UpgradeAreasUpgraded from here. CloseNo below is called at once,
    // while the panel is still sliding.
    if (sceneObject()->activeInHierarchy()) StartRoutine(HideAfterDelay(true));
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->CloseNo();
}

void PopUpMenu::ChangeMenu() {
    if (PopMenu) PopMenu->SetTo(false);
    if (sceneObject()->activeInHierarchy()) StartRoutine(HideAfterDelay(false));
}

// Waits out the slide before hiding, as hiding at once would cut it off. The effects follow in the
// same step as the hiding, with no further wait on an object that is now inactive.
Engine::Routine PopUpMenu::HideAfterDelay(bool playEffects) {
    co_yield Engine::WaitForSeconds{HideSeconds};
    sceneObject()->SetActive(false);
    if (playEffects)
        if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->UpgradeAreasUpgraded();
}

} // namespace Game
