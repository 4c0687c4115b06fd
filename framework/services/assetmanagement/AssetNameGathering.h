#pragma once
// A set of asset names loaded as one chain of asset-manager loads, each the child of the one
// before; only the first carries the finalise action, so it finalises after every later load has,
// and the callbacks' OnComplete then runs once with every asset that loaded. Each load reports a
// failure, exception or cancel to the callbacks on its own. Cancelling the returned handle (the
// last load's) cancels only the last load.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/logging/IDebugLogType.h"
#include "framework/services/assetmanagement/AssetManager.h"

namespace Kestrune::AssetManagement {

/// Loaded assets by name.
using AssetDictionary = std::unordered_map<std::string, Engine::Ref<Engine::Object>>;

/// See the top of this header.
class AssetNameGathering : public Engine::Reflected, public IDebugLogType {
    ENGINE_REFLECTED(AssetNameGathering, Engine::Reflected)
    ENGINE_INTERFACES(IDebugLogType);

public:
    AssetNameGathering() = default;

    /// Adds a name once; a null or empty one is ignored.
    void Add(const std::string& assetName);
    bool Remove(const std::string& assetName);
    void RemoveRange(const std::vector<std::string>& assetNamesToRemove);

    /// The names, without duplicates, in the order they were added.
    const std::vector<std::string>& AssetNames() const { return assetNames; }

    /// Starts the chain and returns its last handle; InvalidOperationException ("Must have assets in
    /// order to load them.") for an empty set.
    std::shared_ptr<AssetManager::IHandle> LoadAssets(AssetManager& assetManager,
                                                      const std::shared_ptr<IAsynchronousOperation<AssetDictionary>>& callbacks) const;

private:
    std::vector<std::string> assetNames;
};

} // namespace Kestrune::AssetManagement
