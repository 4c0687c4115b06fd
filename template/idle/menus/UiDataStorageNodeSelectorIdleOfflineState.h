/*
 * Lets a scene node choose among the OfflineState values, one at a time and not as combinable
 * flags.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The offline earnings dialog's form.
class UiDataStorageNodeSelectorIdleOfflineState : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<IdleTemplateGameManager::OfflineState> {
    // The reflected parent is the plain selector, although the C++ base is the enumeration
    // template.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleOfflineState, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleOfflineState>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
