/*
 * Keeps the names in a vector that is searched linearly, so insertion order survives and a
 * duplicate is dropped on entry. LoadAssets walks that order and starts one load per name; the
 * loads fill one shared dictionary, which goes to the callbacks when the chain finalises.
 */
#include "framework/services/assetmanagement/AssetNameGathering.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"

namespace Kestrune::AssetManagement {

void AssetNameGathering::Add(const std::string& assetName) {
    if (assetName.empty()) return;
    if (std::find(assetNames.begin(), assetNames.end(), assetName) == assetNames.end()) assetNames.push_back(assetName);
}

bool AssetNameGathering::Remove(const std::string& assetName) {
    const auto found = std::find(assetNames.begin(), assetNames.end(), assetName);
    if (found == assetNames.end()) return false;
    assetNames.erase(found);
    return true;
}

void AssetNameGathering::RemoveRange(const std::vector<std::string>& assetNamesToRemove) {
    for (const std::string& name : assetNamesToRemove) Remove(name);
}

std::shared_ptr<AssetManager::IHandle> AssetNameGathering::LoadAssets(
    AssetManager& assetManager, const std::shared_ptr<IAsynchronousOperation<AssetDictionary>>& callbacks) const {
    if (assetNames.empty()) throw Engine::InvalidOperationException("Must have assets in order to load them.");
    if (!callbacks) throw Engine::ArgumentNullException("callbacks");
    // The lambdas below hold the dictionary by shared pointer, and each load's lambda has its own
    // copy of the name, because a load may finish after this call has returned.
    const auto results = std::make_shared<AssetDictionary>();
    const Engine::Action<> finalise([results, callbacks] { callbacks->OnComplete(*results); });
    std::shared_ptr<AssetManager::IHandle> previous;
    for (const std::string& name : assetNames) {
        auto operation = std::make_shared<DefaultAsynchronousOperation<Engine::Ref<Engine::Object>>>(
            [results, name](const Engine::Ref<Engine::Object>& asset) { results->emplace(name, asset); },
            std::static_pointer_cast<IAsynchronousOperationFailure>(callbacks));
        // For names a, b and c: a gets a null parent and finalise, b gets a's handle and an empty
        // action, c gets b's handle, and c's handle is returned.
        previous = assetManager.LoadAsset<Engine::Object>(name, std::move(operation), previous, previous ? Engine::Action<>() : finalise);
    }
    return previous;
}

} // namespace Kestrune::AssetManagement
