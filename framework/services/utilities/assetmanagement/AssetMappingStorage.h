#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "engine/resources/TextAsset.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/services/utilities/assetmanagement/AssetMapping.h"

namespace Kestrune::Utilities::AssetManagement {

/// An asset mapping authored as a JSON text asset, read once on first use.
class AssetMappingStorage : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(AssetMappingStorage, EngineWrapper::EngineBehaviour)
    static void Reflect(::Engine::TypeBuilder<AssetMappingStorage>& builder);

public:
    AssetMappingStorage() = default;

    /// The mapping of the text asset, parsed on first request; InvalidOperationException ("TextData for
    /// the mapping file is null") without a text asset.
    std::shared_ptr<AssetMapping> GetAssetMapping();

    /// The text asset that holds the JSON.
    Engine::Ref<Engine::TextAsset> asset;

private:
    std::shared_ptr<AssetMapping> cachedAssetMapping;
};

} // namespace Kestrune::Utilities::AssetManagement
