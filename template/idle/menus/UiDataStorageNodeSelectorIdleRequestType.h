/*
 * Lets a scene node choose among the RequestType values, exactly one at a time.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The request dialog's kind.
class UiDataStorageNodeSelectorIdleRequestType : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<IdleTemplateGameManager::RequestType> {
    // Reflection names the plain selector as parent; the enumeration's part is added through
    // ReflectEnumeration.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleRequestType, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleRequestType>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
