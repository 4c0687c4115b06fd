/*
 * Gives the selector template a concrete, reflected class for the consent modes, which the consent
 * panel's data refers to through its modeSelector field.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/BasicTemplateGameManager.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The consent panel's mode selector: one state per GdprMode.
class UiDataStorageNodeSelectorGdprMode
    : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<BasicTemplateGameManager::GdprMode> {
    // The reflected parent is the plain selector, skipping the enumeration template in between;
    // ReflectEnumeration handles this class's share of the description.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorGdprMode, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorGdprMode>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
