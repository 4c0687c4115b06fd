#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorBitmaskEnumeration.h"

namespace Template {

/// The settings menu's layout: one bit per settings row shown.
class UiDataStorageNodeSelectorIdleSettings : public Kestrune::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<IdleTemplateGameManager::SettingsLayout> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleSettings, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleSettings>& builder) { ReflectBitmask(builder); }
};

} // namespace Template
