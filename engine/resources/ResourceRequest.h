#pragma once
// A resource load that finishes on a later frame (Resources::LoadAsync). When done, asset() is the
// loaded asset, or empty when the path names no asset of the requested type; a file that does not fit
// fails the request with the reader's message (failed(), error()).

#include "engine/object/Ref.h"
#include "engine/runtime/AsyncOperation.h"

namespace Engine {

/// A resource load as an operation (see the top of this header).
class ResourceRequest : public AsyncOperation {
    ENGINE_REFLECTED(ResourceRequest, AsyncOperation)
    static void Reflect(::Engine::TypeBuilder<ResourceRequest>& builder);

public:
    ResourceRequest() = default;

    /// The loaded asset once done; empty before, when nothing was found, and after a failure.
    Ref<Object> asset() const { return asset_; }

private:
    friend class Resources;
    Ref<Object> asset_;
};

} // namespace Engine
