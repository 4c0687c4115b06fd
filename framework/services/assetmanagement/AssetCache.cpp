/*
 * Loads the assets a gathering names, minus those already held, and answers lookups by name from
 * the results. LoadAssets puts its own completion step in front of the caller's, so that results
 * reach the dictionary first. The handle of the latest load is shared state: completion clears it
 * and Reset cancels it.
 */
#include "framework/services/assetmanagement/AssetCache.h"

#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/helper/HandleHelper.h"

namespace Kestrune::AssetManagement {

Engine::Ref<AssetCache> AssetCache::Create(IInitialiser& initialiser) {
    Engine::Ref<AssetCache> cache = Engine::DataObject::CreateInstance<AssetCache>();
    cache->Setup(initialiser);
    return cache;
}

void AssetCache::Setup(IInitialiser& initialiser) { assetManager = initialiser.GetManager<AssetManager>(); }

std::shared_ptr<AssetManager::IHandle> AssetCache::LoadAssets(AssetNameGathering& assetNames,
                                                              const std::shared_ptr<IAsynchronousOperation<AssetDictionary>>& callbacks) {
    if (!callbacks) throw Engine::ArgumentNullException("callbacks");
    if (!assetManager) throw Engine::InvalidOperationException("The asset cache has no asset manager: it was set up without one.");
    // Which handle this load's completion may clear: a later load may have replaced it.
    const auto ownHandle = std::make_shared<std::weak_ptr<AssetManager::IHandle>>();
    const Engine::Ref<AssetCache> self(this);
    auto operation = std::make_shared<DefaultAsynchronousOperation<AssetDictionary>>(
        [self, callbacks, ownHandle](const AssetDictionary& loaded) {
            // When the reference tests false the caching is skipped, but the caller's completion
            // still runs.
            if (self) {
                // An overlapping load may have cached a name first: that asset stays, so the chain's
                // finalising is not broken half way by a duplicate.
                for (const auto& [name, asset] : loaded) self->assetsByName.emplace(name, asset);
            }
            // Called after the caching, so the callback can already look up the new assets here.
            callbacks->OnComplete(loaded);
            // The callback may have started another load; the handles then differ and the newer
            // one is kept.
            if (self && self->loadHandle && self->loadHandle == ownHandle->lock()) self->loadHandle.reset();
        },
        std::static_pointer_cast<IAsynchronousOperationFailure>(callbacks));
    // Names are collected first and removed afterwards, so the gathering is not changed while it
    // is being iterated. With "a" cached and "a" and "b" gathered, only "b" is requested.
    std::vector<std::string> cached;
    for (const std::string& name : assetNames.AssetNames())
        if (assetsByName.contains(name)) cached.push_back(name);
    assetNames.RemoveRange(cached);
    std::shared_ptr<AssetManager::IHandle> handle = assetNames.LoadAssets(*assetManager, operation);
    *ownHandle = handle;
    loadHandle = handle;
    return handle;
}

void AssetCache::Reset() {
    EngineDataObject::Reset();
    // Cancelled before the clear, so that anything a callback caches meanwhile is removed too.
    Helper::HandleHelper::CancelAndMakeDefault(loadHandle);
    assetsByName.clear();
}

void AssetCache::Dispose() {
    Reset();
    EngineDataObject::Dispose();
}

bool AssetCache::Contains(const std::string& assetName) const { return assetsByName.contains(assetName); }

Engine::Ref<Engine::Object> AssetCache::GetAssetObject(const std::string& assetName) const {
    const auto found = assetsByName.find(assetName);
    if (found == assetsByName.end())
        throw Engine::KeyNotFoundException("The given key '" + assetName + "' was not present in the dictionary.");
    return found->second;
}

bool AssetCache::TryGetAssetObject(const std::string& assetName, Engine::Ref<Engine::Object>& asset) const {
    // Emptied before both early returns, so a false result never leaves an older asset in the
    // output.
    asset = Engine::Ref<Engine::Object>();
    if (assetName.empty()) return false;
    const auto found = assetsByName.find(assetName);
    if (found == assetsByName.end()) return false;
    asset = found->second;
    return true;
}

} // namespace Kestrune::AssetManagement
