#pragma once
// Draws the mesh of its object's MeshFilter with its materials (one per sub-mesh).

#include "engine/render/Renderer.h"

namespace Engine {

/// The renderer of a MeshFilter's mesh.
class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer, Renderer)

public:
    MeshRenderer() = default;

    /// The world box of the filter's mesh bounds (each corner through the transform), or the
    /// object's position without a mesh.
    Bounds bounds() const override;
};

} // namespace Engine
