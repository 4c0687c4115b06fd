#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorBitmaskEnumeration.h"

namespace Template {

/// The top menu's layout: one bit per menu button shown.
class UiDataStorageNodeSelectorIdleMenu : public Kestrune::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IdleTemplateGameManager::MenuLayout> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleMenu, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleMenu>& builder) { ReflectBitmask(builder); }
};

} // namespace Template
