/*
 * Builds the rows from the economy's world list and keeps them in step with the current world
 * number. Initialise creates and fills the rows, UpdateInfo gives each its state, and
 * CheckOnAfford then recolours them from that state, so they belong in that order. Row index
 * equals world number throughout, which is what lets World() be compared with rows and used to
 * look up titles. The current-world getters read World() afresh instead of relying on an earlier
 * UpdateInfo.
 */
#include "game/menus/WorldMenu.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/MenuRows.h"
#include "game/menus/WorldCell.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace Game {

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size test must come first, since std::equal reads as many characters of b as a has. The
    // unsigned char parameters keep std::tolower from getting a negative value, for which its
    // behaviour is undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

void WorldMenu::Reflect(Engine::TypeBuilder<WorldMenu>& builder) {
    builder.Field("CellsArchetype", &WorldMenu::CellsArchetype);
    builder.Field("menu", &WorldMenu::menu);
    builder.Field("Title", &WorldMenu::Title);
    builder.Field("ButtonParent", &WorldMenu::ButtonParent);
    builder.Field("Flags", &WorldMenu::Flags);
    builder.Method("CloseMenu", &WorldMenu::CloseMenu);
}

void WorldMenu::Initialise(const Engine::Ref<IdleGameManager>& idleGame) {
    idleManager = idleGame;
    // Looked up before the null test, so CloseMenu can slide the panel even when no economy was
    // given.
    drag = sceneObject()->GetComponentInParent<CS_DragUp>(true);
    if (!idleManager) return;
    if (Title) Title->SetText(idleManager->GetTranslation(menu));
    Worlds = idleManager->GetWorlds();
    // Rows are built once: a second set-up refreshes them rather than doubling them.
    if (!BuildRows<WorldCell>(CellsArchetype, ButtonParent, Worlds.size(), Cells, "Game.WorldMenu", "The row template carries no WorldCell: the worlds get no rows", this)) return;
    for (std::size_t i = 0; i < Worlds.size(); ++i) {
        const Engine::Ref<Template::MetaDataStorageIdleWorld>& world = Worlds[i];
        const Engine::Ref<WorldCell>& cell = Cells[i];
        // A null world or row is skipped but keeps its index, so later rows still match their
        // worlds.
        if (!world || !cell) continue;
        cell->SetTitle(idleManager->GetWorldName(world->id));
        cell->SetCost(world->cost);
        // A world that matches no flag keeps the sprite its row already has.
        for (const Flag& flag : Flags)
            if (EqualsIgnoringCase(flag.sName, world->id)) cell->SetFlag(flag.Image);
        cell->SetEarnings(Engine::Text::ToString(world->productValueMultiplier));
        cell->Initialise(idleGame);
    }
}

// With 5 rows and World() at 2, rows 0 and 1 are sold, 2 is current, 3 is next and 4 waits for the
// title of row 3.
void WorldMenu::UpdateInfo() {
    if (!idleManager) return;
    iCurrentWorld = idleManager->World();
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        const Engine::Ref<WorldCell>& cell = Cells[i];
        if (!cell) continue;
        const auto row = static_cast<std::int32_t>(i);
        // For a world number of 0 or more this branch starts at row 2 at the earliest, so Cells[i
        // - 1] exists.
        if (row > iCurrentWorld + 1) cell->SetToUnAvailable(true, Cells[i - 1] ? Cells[i - 1]->GetTitle() : std::string());
        else if (row == iCurrentWorld + 1) cell->CanBuy(true);
        else if (row < iCurrentWorld) cell->SetToSold(true);
        else cell->SetToCurrent();
    }
}

bool WorldMenu::CanAffordSomething() { return HowManyCanAfford() > 0; }

// Right after UpdateInfo the count is 0 or 1: later rows have CanBuy cleared, and the current and
// earlier ones are marked used.
std::int32_t WorldMenu::HowManyCanAfford() {
    std::int32_t count = 0;
    for (const Engine::Ref<WorldCell>& cell : Cells)
        if (cell && cell->CanAffordSomething()) ++count;
    return count;
}

void WorldMenu::CheckOnAfford() {
    for (const Engine::Ref<WorldCell>& cell : Cells)
        if (cell) cell->CheckOnAfford();
}

Engine::Ref<Engine::UI::Sprite> WorldMenu::GetCurrentFlag() {
    if (!idleManager) return {};
    iCurrentWorld = idleManager->World();
    // Taken by position without comparing names, so the order of Flags matters here, unlike in
    // Initialise.
    if (iCurrentWorld >= 0 && static_cast<std::size_t>(iCurrentWorld) < Flags.size()) return Flags[static_cast<std::size_t>(iCurrentWorld)].Image;
    // Fewer flags than worlds: the flag named after the world, if any.
    const auto& worlds = idleManager->GetWorlds();
    // Guards the index and the null entry before the world's id is read below.
    if (iCurrentWorld < 0 || static_cast<std::size_t>(iCurrentWorld) >= worlds.size() || !worlds[static_cast<std::size_t>(iCurrentWorld)]) return {};
    Engine::Ref<Engine::UI::Sprite> found;
    for (const Flag& flag : Flags)
        if (EqualsIgnoringCase(flag.sName, worlds[static_cast<std::size_t>(iCurrentWorld)]->id)) found = flag.Image;
    return found;
}

// Takes the name from the row's title, so it needs the rows from Initialise and gives the
// displayed name rather than the id.
std::string WorldMenu::GetCurrentWorld() {
    if (!idleManager) return {};
    iCurrentWorld = idleManager->World();
    if (iCurrentWorld < 0 || static_cast<std::size_t>(iCurrentWorld) >= Cells.size() || !Cells[static_cast<std::size_t>(iCurrentWorld)]) return {};
    return Cells[static_cast<std::size_t>(iCurrentWorld)]->GetTitle();
}

void WorldMenu::CloseMenu() {
    if (drag) drag->SetTo(false);
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->CloseNo();
    // When the object is already inactive, neither the delayed hide nor the UpgradeAreasUpgraded
    // call at its end is started.
    if (sceneObject()->activeInHierarchy()) StartRoutine(HideAfterDelay());
}

Engine::Routine WorldMenu::HideAfterDelay() {
    // The wait leaves the panel visible while it slides down.
    co_yield Engine::WaitForSeconds{HideSeconds};
    // No co_yield follows, so the last call runs in the same resume and does not depend on a
    // hidden object's routine being continued.
    sceneObject()->SetActive(false);
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) menus->UpgradeAreasUpgraded();
}

} // namespace Game
