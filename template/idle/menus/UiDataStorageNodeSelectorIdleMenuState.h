#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The main menu's state: one menu or dialog shown per state.
class UiDataStorageNodeSelectorIdleMenuState : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<IdleTemplateGameManager::MenuState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleMenuState, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleMenuState>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
