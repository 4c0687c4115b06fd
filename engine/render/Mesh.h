#pragma once
// A mesh that code builds and reads: vertices with optional normals, UVs and colours (each empty
// or one per vertex), and index triangles split into sub-meshes (one per material of a renderer).
// Every change is checked at once: an attribute list of the wrong length, a triangle list whose
// length is not a multiple of 3, an index beyond the vertices or a sub-mesh beyond the count is an
// ArgumentException (ArgumentOutOfRangeException for the sub-mesh) and changes nothing; so a mesh
// is consistent between calls. The bounds are recomputed from the vertices whenever vertices or
// triangles are set; SetBounds overrides them until the next such change.

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/DataObject.h"

namespace Engine {

/// Vertices, attributes, sub-meshes of triangles and bounds (see the top of this header).
class Mesh : public DataObject {
    ENGINE_REFLECTED(Mesh, DataObject)
    static void Reflect(::Engine::TypeBuilder<Mesh>& builder);

public:
    Mesh() = default;

    /// A new empty mesh made at run time.
    static Ref<Mesh> Create(std::string name = "New Mesh");
    /// A new mesh with the source's name, data and bounds. ArgumentNullException for an empty source.
    static Ref<Mesh> Copy(const Ref<Mesh>& source);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Replaces the vertices; attributes of another length are dropped. ArgumentException when a
    /// triangle refers to a vertex beyond the new ones.
    void SetVertices(std::vector<Vector3> vertices);
    std::int32_t vertexCount() const { return static_cast<std::int32_t>(vertices_.size()); }

    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUVs(std::vector<Vector2> uv);
    const std::vector<Colour>& colors() const { return colors_; }
    void SetColors(std::vector<Colour> colors);

    /// The number of sub-meshes (1 for a new mesh). Growing adds empty ones, shrinking drops the last.
    std::int32_t subMeshCount() const { return static_cast<std::int32_t>(subMeshes_.size()); }
    void SetSubMeshCount(std::int32_t count);
    /// The triangles of every sub-mesh, in sub-mesh order.
    std::vector<std::int32_t> triangles() const;
    /// Makes the mesh one sub-mesh of these triangles.
    void SetTriangles(std::vector<std::int32_t> triangles);
    /// The triangles of one sub-mesh.
    const std::vector<std::int32_t>& GetTriangles(std::int32_t subMesh) const;
    /// Replaces the triangles of one sub-mesh.
    void SetTriangles(std::vector<std::int32_t> triangles, std::int32_t subMesh);
    /// The number of indices of one sub-mesh.
    std::int32_t GetIndexCount(std::int32_t subMesh) const { return static_cast<std::int32_t>(GetTriangles(subMesh).size()); }

    /// The box around every vertex (empty at the origin without vertices).
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    /// One normal per vertex: the normalised sum of the face normals (weighted by area) of the
    /// triangles that use it; (0, 0, 0) for a vertex of no triangle. Faces wind clockwise seen from
    /// the front (left-handed axes).
    void RecalculateNormals();
    /// Removes every vertex, attribute and triangle; one empty sub-mesh remains.
    void Clear();

private:
    void CheckAttributeLength(std::size_t length, const char* paramName) const;
    void CheckTriangles(const std::vector<std::int32_t>& triangles, std::size_t vertexCount) const;
    std::size_t CheckSubMesh(std::int32_t subMesh) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Colour> colors_;
    std::vector<std::vector<std::int32_t>> subMeshes_ = std::vector<std::vector<std::int32_t>>(1);
    Bounds bounds_;
};

} // namespace Engine
