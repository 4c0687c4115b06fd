/*
 * Binds the inherited enumeration selector to TabType; the class itself adds just its reflection
 * entry.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageIdleTab.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The kind of the tab page shown.
class UiDataStorageNodeSelectorIdleTab : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleTab::TabType> {
    // The reflected parent is UiDataStorageNodeSelector, although the direct C++ base is the
    // enumeration template.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleTab, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleTab>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
