/*
 * Narrows the generic asset reference of the base component to a UI asset and forwards the panel's
 * start and stop to it.
 */
#include "ui/data/UiDataStorage.h"

#include "engine/lang/Registry.h"
#include "ui/data/UiDataStorageAsset.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

const Engine::Type& UiDataStorage::AssetType() const { return Engine::TypeOf<UiDataStorageAsset>(); }

// The cast gives null for an asset of another class, so callers see it as no asset.
Engine::Ref<UiDataStorageAsset> UiDataStorage::UiAsset() const { return Engine::Ref<UiDataStorageAsset>(dynamic_cast<UiDataStorageAsset*>(asset.TryGet())); }

void UiDataStorage::Initialise(const Engine::Ref<UiManager>& manager) { UiAsset()->Initialise(manager); }

void UiDataStorage::Shutdown() { UiAsset()->Shutdown(); }

void UiDataStorage::Reflect(Engine::TypeBuilder<UiDataStorage>& builder) { static_cast<void>(builder); }

} // namespace Kestrune::Ui
