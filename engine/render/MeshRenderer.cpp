#include "engine/render/MeshRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/WorldBounds.h"

namespace Engine {

namespace Detail {

Bounds WorldBounds(const Bounds& local, const Transform& transform) {
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    Bounds world(transform.TransformPoint(low), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(transform.TransformPoint(Vector3((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                                                           (corner & 4) ? high.z : low.z)));
    return world;
}

} // namespace Detail

Bounds MeshRenderer::bounds() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return Detail::WorldBounds(filter->sharedMesh()->bounds(), *transform());
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh_) return Renderer::bounds();
    return Detail::WorldBounds(sharedMesh_->bounds(), rootBone_ ? *rootBone_ : *transform());
}

} // namespace Engine
