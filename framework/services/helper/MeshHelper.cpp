/*
 * Builds the vertices, normals, texture coordinates and triangle indices of simple solids and
 * writes them into a mesh. Each shape is laid out around the y axis at the zero point, then turned
 * to the generation axis and moved to the origin by Transform, and handed to Fill; the sphere is
 * moved but not turned. Cylinder, frustum and the angle form of the cone all end in the radius
 * form of GenerateCone. The overloads that return a mesh create one and pass it to the overload
 * that fills it.
 */
#include "framework/services/helper/MeshHelper.h"

#include <cmath>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Kestrune::Helper {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

/// 2π x (index / count), the fraction taken in float first.
float Turn(int index, int count) { return kTwoPi * (static_cast<float>(index) / static_cast<float>(count)); }

// The callers use this for its throw and ignore the result. It runs before any other work, so a
// null mesh fails early.
Engine::Ref<Engine::Mesh> Checked(const Engine::Ref<Engine::Mesh>& mesh) {
    if (!mesh) throw Engine::ArgumentNullException("mesh");
    return mesh;
}

// Replaces the whole content of the mesh. Clear goes first so that old triangles never meet new
// vertices, the vertices are set before the triangles that index them, and the bounds come last
// because they depend on the vertices. Vertices, normals and uvs must have equal lengths, one
// entry per vertex.
void Fill(const Engine::Ref<Engine::Mesh>& mesh, const std::string& name, std::vector<Vector3> vertices, std::vector<Vector3> normals,
          std::vector<Vector2> uvs, std::vector<std::int32_t> triangles) {
    mesh->Clear();
    mesh->SetName(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
}

} // namespace

// The axis the shapes are laid out along; a different generationAxis is reached by the rotation
// from this one.
const Normal MeshHelper::defaultGenerationAxis = Normal::up;

std::vector<Vector3> MeshHelper::Transform(const std::vector<Vector3>& vectors, const Vector3& origin) {
    std::vector<Vector3> moved;
    moved.reserve(vectors.size());
    for (const Vector3& vector : vectors) moved.push_back(vector + origin);
    return moved;
}

// Turns about the zero point without moving anything, so it serves for normals as well as
// positions.
std::vector<Vector3> MeshHelper::Transform(const std::vector<Vector3>& vectors, const Normal& generationAxis) {
    const Engine::Quaternion turn = Engine::Quaternion::FromToRotation(defaultGenerationAxis, generationAxis);
    std::vector<Vector3> turned;
    turned.reserve(vectors.size());
    for (const Vector3& vector : vectors) turned.push_back(turn * vector);
    return turned;
}

std::vector<Vector3> MeshHelper::Transform(const std::vector<Vector3>& vectors, const Vector3& origin, const Normal& generationAxis) {
    // The turn comes first, or the origin would be swung round too. For vector (0,1,0), axis
    // (1,0,0) and origin (0,2,0) the result is (1,2,0); moving first would give (3,0,0).
    return Transform(Transform(vectors, generationAxis), origin);
}

// ---- cuboid ----

void MeshHelper::GenerateCuboid(const Engine::Ref<Engine::Mesh>& mesh, const Vector3& size, const Vector3& origin, const Normal& generationAxis,
                                const std::string& name) {
    Checked(mesh);
    const Vector3 h = size * 0.5f;
    // p0 to p3 go round the bottom and p4 to p7 round the top, with p4 above p0, p5 above p1 and
    // so on.
    const Vector3 p0(-h.x, -h.y, h.z), p1(h.x, -h.y, h.z), p2(h.x, -h.y, -h.z), p3(-h.x, -h.y, -h.z);
    const Vector3 p4(-h.x, h.y, h.z), p5(h.x, h.y, h.z), p6(h.x, h.y, -h.z), p7(-h.x, h.y, -h.z);
    // Each face lists its own four corners, 24 vertices in all, because a corner shared by three
    // faces needs three different normals. The row order must match faceNormals: bottom, -x, +z,
    // -z, +x, top.
    const Vector3 faces[6][4] = {{p0, p1, p2, p3}, {p7, p4, p0, p3}, {p4, p5, p1, p0}, {p6, p7, p3, p2}, {p5, p6, p2, p1}, {p7, p6, p5, p4}};
    const Vector3 faceNormals[6] = {Vector3(0, -1, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    const Vector2 faceUvs[4] = {Vector2(1, 1), Vector2(0, 1), Vector2(0, 0), Vector2(1, 0)};
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<std::int32_t> triangles;
    for (int face = 0; face < 6; ++face) {
        for (int corner = 0; corner < 4; ++corner) {
            vertices.push_back(faces[face][corner]);
            normals.push_back(faceNormals[face]);
            uvs.push_back(faceUvs[corner]);
        }
        const std::int32_t b = 4 * face;
        // Splits the face along the diagonal from corner 3 to corner 1; face 1 (b = 4) gives 7, 5,
        // 4 and 7, 6, 5. Both triangles wind the same way, and swapping two indices would turn one
        // of them over.
        triangles.insert(triangles.end(), {b + 3, b + 1, b, b + 3, b + 2, b + 1});
    }
    // Normals are turned but not moved: they are directions, and adding the origin would spoil
    // them.
    Fill(mesh, name, Transform(vertices, origin, generationAxis), Transform(normals, generationAxis), std::move(uvs), std::move(triangles));
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateCuboid(const Vector3& size, const Vector3& origin, const Normal& generationAxis, const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateCuboid(mesh, size, origin, generationAxis, name);
    return mesh;
}

// ---- cone family ----

void MeshHelper::GenerateCone(const Engine::Ref<Engine::Mesh>& mesh, float near, float nearRadius, float far, float farRadius, int numSides,
                              const Vector3& origin, const Normal& generationAxis, const std::string& name) {
    Checked(mesh);
    // Fewer sides give no solid (and 0 would divide by zero).
    if (numSides < 3) throw Engine::ArgumentOutOfRangeException("numSides", "A cone needs at least 3 sides");
    const int n = numSides;
    // Layout: 0 is the near centre, 1..n the near rim, n + 1 the far centre, n + 2..2n + 1 the far
    // rim, and from 2n + 2 come n + 1 far/near pairs for the side. With n = 4 that is 0, 1..4, 5,
    // 6..9 and 10..19, 20 in all. Caps and side keep separate rim vertices because their normals
    // differ.
    std::vector<Vector3> vertices(4 * n + 4), normals(4 * n + 4);
    std::vector<Vector2> uvs(4 * n + 4);
    vertices[0] = Vector3(0, near, 0);
    vertices[n + 1] = Vector3(0, far, 0);
    // Index 0 is the centre, so the rim starts one step after angle zero and ends on the full
    // turn.
    for (int i = 1; i <= n; ++i) {
        const float a = Turn(i, n);
        vertices[i] = Vector3(std::cos(a) * nearRadius, near, std::sin(a) * nearRadius);
        vertices[n + 1 + i] = Vector3(std::cos(a) * farRadius, far, std::sin(a) * farRadius);
    }
    for (int k = 0; k < n; ++k) {
        const float a = Turn(k, n);
        vertices[2 * n + 2 + 2 * k] = Vector3(std::cos(a) * farRadius, far, std::sin(a) * farRadius);
        vertices[2 * n + 3 + 2 * k] = Vector3(std::cos(a) * nearRadius, near, std::sin(a) * nearRadius);
        const Vector3 side(std::cos(a), 0, std::sin(a));
        normals[2 * n + 2 + 2 * k] = side;
        normals[2 * n + 3 + 2 * k] = side;
        uvs[2 * n + 2 + 2 * k] = Vector2(static_cast<float>(k) / static_cast<float>(n), 1);
        uvs[2 * n + 3 + 2 * k] = Vector2(static_cast<float>(k) / static_cast<float>(n), 0);
    }
    // The last pair repeats the position and normal of the first but has u = 1. Without it the
    // last side would run its texture backwards from (n - 1) / n to 0.
    vertices[4 * n + 2] = vertices[2 * n + 2];
    vertices[4 * n + 3] = vertices[2 * n + 3];
    normals[4 * n + 2] = normals[2 * n + 2];
    normals[4 * n + 3] = normals[2 * n + 3];
    uvs[4 * n + 2] = Vector2(1, 1);
    uvs[4 * n + 3] = Vector2(1, 0);
    // The near centre and rim face down the axis, the far ones up it.
    for (int i = 0; i <= n; ++i) normals[i] = Vector3(0, -1, 0);
    for (int i = n + 1; i <= 2 * n + 1; ++i) normals[i] = Vector3(0, 1, 0);
    uvs[0] = Vector2(0.5f, 0.5f);
    uvs[n + 1] = Vector2(0.5f, 0.5f);
    for (int i = 1; i <= n; ++i) {
        const float a = Turn(i, n);
        uvs[i] = Vector2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    // The far cap's texture angle comes from the vertex's own index, one side ahead of its geometry.
    for (int j = n + 2; j <= 2 * n + 1; ++j) {
        // With n = 4, vertex 6 stands at 90 degrees but takes its texture point from 6/4 of a
        // turn, which is the same as 180.
        const float a = Turn(j, n);
        uvs[j] = Vector2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    std::vector<std::int32_t> triangles;
    // 3n indices for the near cap, 3n + 3 for the far cap and 6n for the side; 51 for n = 4.
    triangles.reserve(12 * n + 3);
    for (int i = 1; i <= n - 1; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    triangles.insert(triangles.end(), {0, n, 1});
    // The first round (j = n + 2) names the centre twice and gives a triangle without area, hence
    // the 3 extra indices. The line after the loop joins the last rim vertex to the first. The
    // order is the reverse of the near cap's, so that the two caps face opposite ways.
    for (int j = n + 2; j <= 2 * n + 1; ++j) triangles.insert(triangles.end(), {j, j - 1, n + 1});
    triangles.insert(triangles.end(), {n + 2, 2 * n + 1, n + 1});
    for (int k = 0; k < n; ++k) {
        // s is the far vertex of pair k and s + 1 its near one; s + 2 and s + 3 are the next pair.
        // The repeated pair at the end spares the last side a wrap-around.
        const int s = 2 * n + 2 + 2 * k;
        triangles.insert(triangles.end(), {s + 2, s + 1, s, s + 2, s + 3, s + 1});
    }
    Fill(mesh, name, Transform(vertices, origin, generationAxis), Transform(normals, generationAxis), std::move(uvs), std::move(triangles));
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateCone(float near, float nearRadius, float far, float farRadius, int numSides, const Vector3& origin,
                                                   const Normal& generationAxis, const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateCone(mesh, near, nearRadius, far, farRadius, numSides, origin, generationAxis, name);
    return mesh;
}

void MeshHelper::GenerateCone(const Engine::Ref<Engine::Mesh>& mesh, float near, float far, const Angle& fov, int numSides, const Vector3& origin,
                              const Normal& generationAxis, const std::string& name) {
    // Both radii are the distance times the same factor, so the side lies on lines through the
    // zero point. An angle of 30 degrees with near 2 and far 10 gives radii 1 and 5.
    const float sine = std::sin(fov.ToRadians());
    GenerateCone(mesh, near, sine * near, far, sine * far, numSides, origin, generationAxis, name);
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateCone(float near, float far, const Angle& fov, int numSides, const Vector3& origin,
                                                   const Normal& generationAxis, const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateCone(mesh, near, far, fov, numSides, origin, generationAxis, name);
    return mesh;
}

void MeshHelper::GenerateCylinder(const Engine::Ref<Engine::Mesh>& mesh, float height, float radius, int nbSides, const Vector3& origin,
                                  const Normal& generationAxis, const std::string& name) {
    // Equal radii with near at 0: the cylinder stands on the origin and extends by height along
    // the axis, rather than being centred on it.
    GenerateCone(mesh, 0.0f, radius, height, radius, nbSides, origin, generationAxis, name);
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateCylinder(float height, float radius, int nbSides, const Vector3& origin, const Normal& generationAxis,
                                                       const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateCylinder(mesh, height, radius, nbSides, origin, generationAxis, name);
    return mesh;
}

void MeshHelper::GenerateFrustum(const Engine::Ref<Engine::Mesh>& mesh, float near, float far, const Angle& fov, const Vector3& origin,
                                 const Normal& generationAxis, const std::string& name) {
    // Four sides put the rim vertices at quarter turns, so the corners of each end lie on the x
    // and z axes before the turn, and the radius reaches to a corner.
    GenerateCone(mesh, near, far, fov, 4, origin, generationAxis, name);
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateFrustum(float near, float far, const Angle& fov, const Vector3& origin, const Normal& generationAxis,
                                                      const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateFrustum(mesh, near, far, fov, origin, generationAxis, name);
    return mesh;
}

// ---- torus ----

void MeshHelper::GenerateTorus(const Engine::Ref<Engine::Mesh>& mesh, const Vector3& origin, const Normal& generationAxis, const std::string& name) {
    Checked(mesh);
    constexpr float ringRadius = 1.0f;
    constexpr float tubeRadius = 0.3f;
    constexpr int segments = 24;
    constexpr int sides = 18;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    // Both loops run one step past the last segment, to repeat the first ring and the first tube
    // vertex with texture coordinate 1. That makes 25 * 19 = 475 vertices. Using angle 0 for the
    // repeat, not a rounded full turn, puts it exactly on the first.
    for (int s = 0; s <= segments; ++s) {
        const float theta = s == segments ? 0.0f : Turn(s, segments);
        const Vector3 ring(std::cos(theta) * ringRadius, 0.0f, std::sin(theta) * ringRadius);
        for (int t = 0; t <= sides; ++t) {
            const float phi = t == sides ? 0.0f : Turn(t, sides);
            // phi is measured from the top of the tube: 0 points along +y, a quarter turn points
            // away from the torus centre.
            const float out = tubeRadius * std::sin(phi);
            const Vector3 vertex = ring + Vector3(out * std::cos(theta), tubeRadius * std::cos(phi), out * std::sin(theta));
            vertices.push_back(vertex);
            // The direction from the tube's centre line to its surface, taken before the origin is
            // added.
            normals.push_back(Vector3::Normalize(vertex - ring));
            uvs.push_back(Vector2(static_cast<float>(s) / segments, static_cast<float>(t) / sides));
        }
    }
    // Six indices for each of the 475 vertices. The loops write 25 * 18 * 6 = 2700; the other 150
    // stay 0 and form triangles without area.
    std::vector<std::int32_t> triangles(2850, 0);
    std::size_t write = 0;
    for (int s = 0; s <= segments; ++s) {
        for (int t = 0; t < sides; ++t) {
            const int c = (sides + 1) * s + t;
            // The repeated last ring is joined to ring 0, which lies in the same place, so those
            // quads have no area.
            const int d = s < segments ? (sides + 1) * (s + 1) + t : t;
            if (write < triangles.size() - 6) {
                for (int index : {c, d, d + 1, c, d + 1, c + 1}) triangles[write++] = index;
            }
        }
    }
    Fill(mesh, name, Transform(vertices, origin, generationAxis), Transform(normals, generationAxis), std::move(uvs), std::move(triangles));
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateTorus(const Vector3& origin, const Normal& generationAxis, const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateTorus(mesh, origin, generationAxis, name);
    return mesh;
}

// ---- sphere ----

void MeshHelper::GenerateSphere(const Engine::Ref<Engine::Mesh>& mesh, float radius, const Vector3& origin, const std::string& name) {
    Checked(mesh);
    constexpr int longitudes = 24;
    constexpr int rings = 16;
    // 16 rings of 25 vertices and one vertex for each pole, 402 in all. The 25th vertex of a ring
    // repeats the first with u = 1.
    std::vector<Vector3> vertices((longitudes + 1) * rings + 2);
    std::vector<Vector2> uvs(vertices.size());
    vertices[0] = Vector3(0, radius, 0);
    uvs[0] = Vector2(0, 1);
    for (int r = 0; r < rings; ++r) {
        // Runs from 1/17 to 16/17, so no ring shrinks onto a pole.
        const float fraction = static_cast<float>(r + 1) / static_cast<float>(rings + 1);
        const float alpha = kPi * fraction;
        for (int l = 0; l <= longitudes; ++l) {
            const float beta = l == longitudes ? 0.0f : Turn(l, longitudes);
            const std::size_t index = 1 + (longitudes + 1) * r + l;
            vertices[index] = Vector3(std::sin(alpha) * std::cos(beta), std::cos(alpha), std::sin(alpha) * std::sin(beta)) * radius;
            uvs[index] = Vector2(static_cast<float>(l) / longitudes, 1.0f - fraction);
        }
    }
    vertices.back() = Vector3(0, -radius, 0);
    uvs.back() = Vector2(0, 0);
    std::vector<Vector3> normals;
    normals.reserve(vertices.size());
    // Taken while the sphere is still centred on zero, where a vertex's direction is its normal.
    for (const Vector3& vertex : vertices) normals.push_back(Vector3::Normalize(vertex));
    // Six for each of the 402 vertices. The caps write 72 each and the bands 15 * 24 * 6 = 2160,
    // 2304 together; the 108 left stay 0, without area. `put` does not check the end, so more
    // rings or longitudes need a larger array.
    std::vector<std::int32_t> triangles(2412, 0);
    std::size_t write = 0;
    const auto put = [&](std::initializer_list<int> indices) {
        for (int index : indices) triangles[write++] = index;
    };
    for (int l = 0; l < longitudes; ++l) put({l + 2, l + 1, 0});
    for (int r = 0; r < rings - 1; ++r)
        for (int l = 0; l < longitudes; ++l) {
            const int c = (longitudes + 1) * r + l + 1;
            // 25 is the number of vertices in a ring: c + 25 lies one ring below c, c + 26 below c
            // + 1. These numbers must change with longitudes.
            put({c, c + 1, c + 26, c, c + 26, c + 25});
        }
    const int last = static_cast<int>(vertices.size()) - 1;
    // Walks the last ring backwards: l = 0 takes last - 2 and last - 1, l = 23 takes last - 25 and
    // last - 24, which is the ring's start.
    for (int l = 0; l < longitudes; ++l) put({last, last - 2 - l, last - 1 - l});
    Fill(mesh, name, Transform(vertices, origin), std::move(normals), std::move(uvs), std::move(triangles));
}

Engine::Ref<Engine::Mesh> MeshHelper::GenerateSphere(float radius, const Vector3& origin, const std::string& name) {
    Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(name);
    GenerateSphere(mesh, radius, origin, name);
    return mesh;
}

} // namespace Kestrune::Helper
