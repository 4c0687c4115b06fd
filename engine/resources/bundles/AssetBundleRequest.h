#pragma once
// A load from an asset bundle that finishes on a later frame (AssetBundle::LoadAssetAsync). When
// done, asset() is the loaded asset, or empty when the bundle holds no such asset of the requested
// type; an entry that does not fit, or a bundle unloaded before the load ran, fails the request
// (failed(), error()).

#include "engine/object/Ref.h"
#include "engine/runtime/AsyncOperation.h"

namespace Engine {

/// A load from an asset bundle as an operation (see the top of this header).
class AssetBundleRequest : public AsyncOperation {
    ENGINE_REFLECTED(AssetBundleRequest, AsyncOperation)
    static void Reflect(::Engine::TypeBuilder<AssetBundleRequest>& builder);

public:
    AssetBundleRequest() = default;

    /// The loaded asset once done; empty before, when nothing was found, and after a failure.
    Ref<Object> asset() const { return asset_; }

private:
    friend class AssetBundle;
    Ref<Object> asset_;
};

} // namespace Engine
