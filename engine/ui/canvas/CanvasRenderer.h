#pragma once
// What a graphic hands over for drawing: its mesh (vertices and triangles in the graphic's local
// space), material and texture, the alpha inherited from canvas groups, the clip rectangle of the
// masks above it (in the root canvas' space) and the stencil depth of stencil masks. Headless:
// nothing is drawn, and tests read it all. The colour a vertex is drawn with is its colour with the
// alpha multiplied by the inherited alpha (RenderedColour), so a group fade changes no mesh.

#include <cstdint>
#include <vector>

#include "engine/math/Colour32.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/UIVertex.h"

namespace Engine::UI {

/// A graphic's mesh and drawing state (see the top of this header).
class CanvasRenderer : public Component {
    ENGINE_COMPONENT(CanvasRenderer, Component)
    static void Reflect(::Engine::TypeBuilder<CanvasRenderer>& builder);

public:
    CanvasRenderer() = default;

    /// The mesh: vertices and triangles (three indices each).
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }
    std::int32_t vertexCount() const { return static_cast<std::int32_t>(vertices_.size()); }
    /// Replaces the mesh (swaps the buffers in, the caller's get the old contents).
    void SetMesh(std::vector<UIVertex>& vertices, std::vector<std::int32_t>& triangles);
    void Clear();
    /// How many times the mesh was set (a rebuild count for tests and benchmarks).
    std::uint64_t meshVersion() const { return meshVersion_; }

    Ref<Material> material() const { return material_; }
    void SetMaterial(const Ref<Material>& material) { material_ = material; }
    Ref<Texture> texture() const { return texture_; }
    void SetTexture(const Ref<Texture>& texture) { texture_ = texture; }

    /// The renderer's own alpha (1 by default), applied on top of the vertices' and the groups'.
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// The alpha of the canvas groups above (1 without).
    float GetInheritedAlpha() const { return inheritedAlpha_; }
    void SetInheritedAlpha(float alpha) { inheritedAlpha_ = alpha; }
    /// A vertex's colour as drawn: its alpha times the renderer's and the inherited alpha.
    Colour32 RenderedColour(std::int32_t index) const;

    /// Clipping by rect masks, in the root canvas' space.
    bool hasRectClipping() const { return hasRectClipping_; }
    Rect clipRect() const { return clipRect_; }
    void EnableRectClipping(const Rect& clipRect);
    void DisableRectClipping();
    /// Whether the graphic lies wholly outside its clip rectangle (nothing drawn).
    bool cull() const { return cull_; }
    void SetCull(bool cull) { cull_ = cull; }
    /// The number of stencil masks above (0: none).
    std::int32_t stencilDepth() const { return stencilDepth_; }
    void SetStencilDepth(std::int32_t depth) { stencilDepth_ = depth; }
    /// The place in its canvas' draw order (-1 when not drawn).
    std::int32_t absoluteDepth() const { return absoluteDepth_; }
    void SetAbsoluteDepth(std::int32_t depth) { absoluteDepth_ = depth; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::int32_t> triangles_;
    std::uint64_t meshVersion_ = 0;
    Ref<Material> material_;
    Ref<Texture> texture_;
    float alpha_ = 1.0f;
    float inheritedAlpha_ = 1.0f;
    bool hasRectClipping_ = false;
    Rect clipRect_;
    bool cull_ = false;
    std::int32_t stencilDepth_ = 0;
    std::int32_t absoluteDepth_ = -1;
};

} // namespace Engine::UI
