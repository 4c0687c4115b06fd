/*
 * Gives the selector template a concrete, reflected class for the debug menu's mode enumeration,
 * which RegisterIdleUiTypes can then register by type.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/BaseTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// A selector over the debug menu's modes.
class UiDataStorageNodeSelectorDebugMenuMode
    : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<BaseTemplateGameManager::DebugMenuMode> {
    // The reflected parent is the plain selector, not the enumeration template that is the direct
    // C++ base.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorDebugMenuMode, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorDebugMenuMode>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
