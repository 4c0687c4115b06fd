/*
 * Computes the world box of a skinned mesh, using the base class's sizeless box without a mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/WorldBounds.h"

namespace Engine {

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh_) return Renderer::bounds();
    return Detail::WorldBounds(sharedMesh_->bounds(), rootBone_ ? *rootBone_ : *transform());
}

} // namespace Engine
