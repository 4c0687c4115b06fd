#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/services/datastorage/DataStorage.h"

namespace Kestrune::Ui {

class UiDataStorageAsset;
class UiManager;

/// A panel scene's reference to one UI data storage asset (its primary or a shared secondary one).
class UiDataStorage : public Kestrune::DataStorage {
    ENGINE_COMPONENT(UiDataStorage, Kestrune::DataStorage)

public:
    /// UiDataStorageAsset.
    const Engine::Type& AssetType() const override;
    /// The asset seen as a UI data storage asset (null when it is none).
    Engine::Ref<UiDataStorageAsset> UiAsset() const;
    /// Initialises the asset with the manager. NullReferenceException without an asset.
    void Initialise(const Engine::Ref<UiManager>& manager);
    /// Shuts the asset down. NullReferenceException without an asset.
    void Shutdown();

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorage>& builder);
};

} // namespace Kestrune::Ui
