/*
 * Binds the inherited enumeration selector to the Type of MetaDataStorageIdleBoostOpportunity and
 * adds just the reflection entry.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Template {

/// The kind of the boost on offer.
class UiDataStorageNodeSelectorTimedAdvert : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<MetaDataStorageIdleBoostOpportunity::Type> {
    // Reflection sees UiDataStorageNodeSelector as the parent, not the template instance that the
    // class derives from.
    ENGINE_REFLECTED(UiDataStorageNodeSelectorTimedAdvert, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorTimedAdvert>& builder) { ReflectEnumeration(builder); }
};

} // namespace Template
