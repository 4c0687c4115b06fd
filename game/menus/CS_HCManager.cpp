#include "game/menus/CS_HCManager.h"

#include <algorithm>
#include <cctype>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/services/device/HapticFeedback.h"
#include "game/menus/CS_HCCell.h"
#include "game/menus/MenuRows.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

void CS_HCManager::Reflect(Engine::TypeBuilder<CS_HCManager>& builder) {
    builder.Field("Images", &CS_HCManager::Images);
    builder.Field("CellArchetype", &CS_HCManager::CellArchetype);
    builder.Field("ParentTrans", &CS_HCManager::ParentTrans);
    builder.Field("ResetSprite", &CS_HCManager::ResetSprite);
    builder.Field("prefix", &CS_HCManager::prefix);
}

void CS_HCManager::Initialise(const Engine::Ref<IdleGameManager>& a_idleManager) {
    idlemanager = a_idleManager;
    if (!idlemanager) return;
    itemList = idlemanager->HardCurrencyItemList();
    // Cells are built once: a second set-up refreshes them rather than doubling them.
    if (!BuildRows<CS_HCCell>(CellArchetype, ParentTrans, itemList.size(), UpgradeCells, "Game.CS_HCManager", "The cell template carries no CS_HCCell: the gem items get no cells", this)) return;
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        const Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>& item = itemList[i];
        const Engine::Ref<CS_HCCell>& cell = UpgradeCells[i];
        if (!item || !cell) continue;
        cell->SetGemString(prefix);
        cell->Initialise(idlemanager, item, Engine::Ref<CS_HCManager>(this));
        for (const HCSprites& picture : Images)
            if (EqualsIgnoringCase(Game::ToString(picture.UpgradeType), item->id)) cell->SetImage(picture.Image);
    }
}

void CS_HCManager::Vibrate() { Kestrune::HapticFeedback::ImpactVibrate(Kestrune::HapticFeedback::ImpactStyle::Heavy); }

void CS_HCManager::ResetArray() {
    Images.clear();
    for (std::int32_t value = 0; value < HCUpgradesCount; ++value) {
        const auto kind = static_cast<HCUpgrades>(value);
        Images.push_back(HCSprites{Game::ToString(kind), kind, ResetSprite});
    }
}

} // namespace Game
