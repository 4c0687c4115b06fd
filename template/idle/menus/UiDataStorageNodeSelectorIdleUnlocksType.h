/*
 * Binds the inherited enumeration selector to UnlocksType, so the class body holds nothing beyond
 * its reflection entry.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageIdleUnlocks.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The kind of the unlock offer shown.
class UiDataStorageNodeSelectorIdleUnlocksType : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleUnlocks::UnlocksType> {
    // The parent named for reflection is UiDataStorageNodeSelector, one name for selectors over
    // different enumerations.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIdleUnlocksType, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIdleUnlocksType>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
