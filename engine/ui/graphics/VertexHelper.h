#pragma once
// The builder a graphic fills in OnPopulateMesh: vertices and triangles, then handed to the canvas
// renderer. Mesh modifiers edit it between the two. Graphics share one helper for all rebuilds,
// so its buffers are reused instead of allocated per build.

#include <cstdint>
#include <vector>

#include "engine/math/Colour32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/graphics/UIVertex.h"

namespace Engine::UI {

/// Vertices and triangles of a UI mesh under construction.
class VertexHelper {
public:
    VertexHelper() = default;

    void Clear();
    std::int32_t currentVertCount() const { return static_cast<std::int32_t>(vertices_.size()); }
    std::int32_t currentIndexCount() const { return static_cast<std::int32_t>(indices_.size()); }

    void AddVert(const Vector3& position, const Colour32& colour, const Vector2& uv0);
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    /// ArgumentOutOfRangeException for an index beyond the vertices.
    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    /// Four vertices (bottom-left, top-left, top-right, bottom-right) and their two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]);
    /// ArgumentOutOfRangeException for an index beyond the vertices.
    UIVertex PopulateUIVertex(std::int32_t index) const;
    void SetUIVertex(const UIVertex& vertex, std::int32_t index);

    std::vector<UIVertex>& vertices() { return vertices_; }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    std::vector<std::int32_t>& indices() { return indices_; }
    const std::vector<std::int32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::int32_t> indices_;
};

} // namespace Engine::UI
