/*
 * Keeps vertices, per-vertex attributes and sub-mesh index lists in step with each other. Setters
 * run their checks before the first assignment, so a throw leaves the mesh as it was.
 * `RecalculateNormals` relies on this and uses the stored indices without checking them again.
 * Bounds follow vertex and triangle changes, but normals change only when set, dropped or
 * recalculated.
 */
#include "engine/render/Mesh.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine {

Ref<Mesh> Mesh::Create(std::string name) {
    Ref<Mesh> mesh = DataObject::CreateInstance<Mesh>();
    mesh->SetName(std::move(name));
    return mesh;
}

Ref<Mesh> Mesh::Copy(const Ref<Mesh>& source) {
    if (!source) throw ArgumentNullException("source");
    Ref<Mesh> copy = DataObject::CreateInstance<Mesh>();
    copy->SetName(source->name());
    copy->vertices_ = source->vertices_;
    copy->normals_ = source->normals_;
    copy->uv_ = source->uv_;
    copy->colors_ = source->colors_;
    copy->subMeshes_ = source->subMeshes_;
    copy->bounds_ = source->bounds_;
    return copy;
}

// Zero always passes, which lets a caller remove an attribute by setting an empty list.
void Mesh::CheckAttributeLength(std::size_t length, const char* paramName) const {
    if (length != 0 && length != vertices_.size())
        throw ArgumentException("The mesh has " + Text::ToString(vertices_.size()) + " vertices, but " + Text::ToString(length) + " " +
                                    paramName + " were given.",
                                paramName);
}

// The vertex count is a parameter because `SetVertices` tests the existing triangles against a
// count that isn't stored yet. With 4 vertices, indices 0 to 3 pass and 4 throws.
void Mesh::CheckTriangles(const std::vector<std::int32_t>& triangles, std::size_t vertexCount) const {
    if (triangles.size() % 3 != 0)
        throw ArgumentException("The number of triangle indices must be a multiple of 3, not " + Text::ToString(triangles.size()) + ".",
                                "triangles");
    for (std::size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= vertexCount)
            throw ArgumentException("Triangle index " + Text::ToString(triangles[i]) + " at " + Text::ToString(i) +
                                        " is outside the mesh's " + Text::ToString(vertexCount) + " vertices.",
                                    "triangles");
}

std::size_t Mesh::CheckSubMesh(std::int32_t subMesh) const {
    if (subMesh < 0 || static_cast<std::size_t>(subMesh) >= subMeshes_.size())
        throw ArgumentOutOfRangeException("subMesh", "The sub-mesh " + Text::ToString(subMesh) + " is outside the mesh's " +
                                                         Text::ToString(subMeshes_.size()) + " sub-meshes.");
    return static_cast<std::size_t>(subMesh);
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Must come before any member changes. If a triangle uses index 3, a list of 3 vertices throws
    // here and the old vertices stay. To shrink below the indices in use, replace the triangles or
    // call `Clear` first.
    for (const auto& subMesh : subMeshes_) CheckTriangles(subMesh, vertices.size());
    // Taken before the move, after which the size of `vertices` can't be relied on.
    const std::size_t count = vertices.size();
    vertices_ = std::move(vertices);
    // Attributes of a matching length are kept even though the positions may differ, so normals
    // can be out of date until `RecalculateNormals` runs.
    if (normals_.size() != count) normals_.clear();
    if (uv_.size() != count) uv_.clear();
    if (colors_.size() != count) colors_.clear();
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    CheckAttributeLength(normals.size(), "normals");
    normals_ = std::move(normals);
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    CheckAttributeLength(uv.size(), "uv");
    uv_ = std::move(uv);
}

void Mesh::SetColors(std::vector<Colour> colors) {
    CheckAttributeLength(colors.size(), "colors");
    colors_ = std::move(colors);
}

void Mesh::SetSubMeshCount(std::int32_t count) {
    if (count < 1) throw ArgumentOutOfRangeException("count", "A mesh has at least one sub-mesh, not " + Text::ToString(count) + ".");
    subMeshes_.resize(static_cast<std::size_t>(count));
}

// Builds a new list on each call. Indices need no offset, since every sub-mesh refers to the same
// vertices.
std::vector<std::int32_t> Mesh::triangles() const {
    std::vector<std::int32_t> all;
    for (const auto& subMesh : subMeshes_) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

void Mesh::SetTriangles(std::vector<std::int32_t> triangles) {
    CheckTriangles(triangles, vertices_.size());
    // Drops all other sub-meshes, whereas the overload with `subMesh` keeps them.
    subMeshes_.assign(1, std::move(triangles));
    RecalculateBounds();
}

// The reference points into the mesh, so copy the list if it must outlive a change to the
// sub-meshes.
const std::vector<std::int32_t>& Mesh::GetTriangles(std::int32_t subMesh) const { return subMeshes_[CheckSubMesh(subMesh)]; }

void Mesh::SetTriangles(std::vector<std::int32_t> triangles, std::int32_t subMesh) {
    const std::size_t index = CheckSubMesh(subMesh);
    CheckTriangles(triangles, vertices_.size());
    subMeshes_[index] = std::move(triangles);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts at the first vertex, since a default box would pull in the origin: vertices at x = 5
    // and x = 7 give 5 to 7, not 0 to 7.
    Bounds bounds(vertices_.front(), Vector3::zero());
    for (const Vector3& vertex : vertices_) bounds.Encapsulate(vertex);
    bounds_ = bounds;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size(), Vector3::zero());
    for (const auto& subMesh : subMeshes_)
        for (std::size_t i = 0; i + 2 < subMesh.size(); i += 3) {
            const auto a = static_cast<std::size_t>(subMesh[i]);
            const auto b = static_cast<std::size_t>(subMesh[i + 1]);
            const auto c = static_cast<std::size_t>(subMesh[i + 2]);
            // Twice the area, pointing to the side from which the triangle winds clockwise.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The cross product is added at full length, which gives the area weighting. A right
            // triangle with legs of 2 adds a vector of length 4, one with legs of 1 adds length 1,
            // so the larger counts four times as much.
            normals[a] = normals[a] + face;
            normals[b] = normals[b] + face;
            normals[c] = normals[c] + face;
        }
    for (Vector3& normal : normals) normal = normal.normalized();
    normals_ = std::move(normals);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    // Keeps the minimum of one sub-mesh, so sub-mesh 0 stays a valid argument.
    subMeshes_.assign(1, {});
    bounds_ = Bounds();
}

} // namespace Engine
