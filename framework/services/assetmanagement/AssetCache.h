#pragma once
// Assets loaded through gatherings, kept by name. A load skips the names already cached (the
// caller's gathering loses them) and adds what it loaded when its chain has finalised; a name
// that an overlapping load cached in the meantime keeps the first asset. Reset cancels the
// running load (its last handle only: the earlier loads of its chain go on, and what they load is
// still cached when the chain finalises) and empties the cache.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/assetmanagement/AssetNameGathering.h"
#include "framework/services/assetmanagement/IAssetCacheQuerying.h"

namespace Kestrune::AssetManagement {

/// See the top of this header.
class AssetCache : public EngineWrapper::EngineDataObject, public IAssetCacheQuerying {
    ENGINE_REFLECTED(AssetCache, EngineWrapper::EngineDataObject)
    ENGINE_INTERFACES(IAssetCacheQuerying);

public:
    AssetCache() = default;

    /// A new cache that loads through the initialiser's asset manager.
    static Engine::Ref<AssetCache> Create(IInitialiser& initialiser);

    /// Loads the names not yet cached (removing the others from `assetNames`); OnComplete gets only
    /// the newly loaded assets. "Must have assets in order to load them." when every name is cached.
    std::shared_ptr<AssetManager::IHandle> LoadAssets(AssetNameGathering& assetNames,
                                                      const std::shared_ptr<IAsynchronousOperation<AssetDictionary>>& callbacks);

    /// The base reset (running executors), then the load is cancelled and the cache emptied.
    void Reset() override;
    /// Reset, then the base disposal.
    void Dispose() override;

    bool Contains(const std::string& assetName) const override;
    Engine::Ref<Engine::Object> GetAssetObject(const std::string& assetName) const override;
    bool TryGetAssetObject(const std::string& assetName, Engine::Ref<Engine::Object>& asset) const override;

    /// The handle of the load in progress, or null.
    const std::shared_ptr<AssetManager::IHandle>& LoadHandle() const { return loadHandle; }

protected:
    /// Takes the asset manager from the initialiser.
    virtual void Setup(IInitialiser& initialiser);

private:
    Engine::Ref<AssetManager> assetManager;
    std::shared_ptr<AssetManager::IHandle> loadHandle;
    AssetDictionary assetsByName;
};

} // namespace Kestrune::AssetManagement
