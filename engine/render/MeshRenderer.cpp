/*
 * Works out world bounds from the filter's current mesh on each call, so a swapped mesh or moved
 * object needs no notification.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/WorldBounds.h"

namespace Engine {

Bounds MeshRenderer::bounds() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) return Renderer::bounds();
    return Detail::WorldBounds(filter->sharedMesh()->bounds(), *transform());
}

} // namespace Engine
