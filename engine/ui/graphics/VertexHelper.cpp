/*
 * Collects the vertices and triangle indices of a UI mesh in two parallel buffers. The methods
 * here that take an index check it against the vertices present, so vertices have to be added
 * before the triangles that use them.
 */
#include "engine/ui/graphics/VertexHelper.h"

#include "engine/lang/Exception.h"

namespace Engine::UI {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(const Vector3& position, const Colour32& colour, const Vector2& uv0) {
    vertices_.push_back(UIVertex{position, colour, uv0});
}

void VertexHelper::AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    const std::int32_t count = currentVertCount();
    // All three indices are checked before the first push, so a throw leaves no partial triangle
    // behind.
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
        throw ArgumentOutOfRangeException("index", "A triangle refers to a vertex that has not been added.");
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const std::int32_t start = currentVertCount();
    // The vertices go in first, or AddTriangle would reject them. With 4 vertices already present,
    // the triangles are 4, 5, 6 and 6, 7, 4, sharing the diagonal 4-6.
    for (const UIVertex& vertex : quad) vertices_.push_back(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// Returns a copy; an edit to it reaches the mesh through SetUIVertex.
UIVertex VertexHelper::PopulateUIVertex(std::int32_t index) const {
    if (index < 0 || index >= currentVertCount()) throw ArgumentOutOfRangeException("index", "No vertex at that index.");
    return vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, std::int32_t index) {
    if (index < 0 || index >= currentVertCount()) throw ArgumentOutOfRangeException("index", "No vertex at that index.");
    vertices_[static_cast<std::size_t>(index)] = vertex;
}

} // namespace Engine::UI
