/*
 * Pins down the layout of generated meshes: vertex order, normals, texture coordinates and
 * triangle indices for cuboids, cones, cylinders, frustums, tori and spheres. Each test starts a
 * TestEngine before generating a mesh, then checks the counts and samples vertices whose place can
 * be worked out by hand. The size checks use ASSERT because later lines index into those arrays.
 * Values that come out of trigonometry or a rotation go through ExpectNear.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "framework/core/maths/Angle.h"
#include "framework/core/maths/Normal.h"
#include "framework/services/helper/MeshHelper.h"
#include "support/TestEngine.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Kestrune::Maths::Angle;
using Kestrune::Maths::Normal;
using Kestrune::Helper::MeshHelper;

// Each component may differ by 1e-5, enough for the rounding of sines, cosines and rotations.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// Count must not exceed the size: nothing checks it, and the iterator would run past the end.
// Callers assert the size first.
std::vector<int> Head(const std::vector<int>& values, std::size_t count) { return {values.begin(), values.begin() + static_cast<long>(count)}; }

TEST(MeshHelper, CuboidVertexOrderTextureCoordinatesAndIndices) {
    Engine::TestEngine engine;
    // The size is given in full, so the corners lie at half of it: 1, 2 and 3 from the centre. Six
    // faces with four vertices each make 24; corners aren't shared, because each face needs its
    // own normal.
    const auto mesh = MeshHelper::GenerateCuboid(Vector3(2, 4, 6), Vector3::zero(), Normal::up);
    EXPECT_EQ(mesh->name(), "Cube");
    ASSERT_EQ(mesh->vertexCount(), 24);
    EXPECT_EQ(mesh->vertices()[0], Vector3(-1, -2, 3));
    // Left face: p7, p4, p0, p3.
    EXPECT_EQ(mesh->vertices()[4], Vector3(-1, 2, -3));
    EXPECT_EQ(mesh->vertices()[7], Vector3(-1, -2, -3));
    EXPECT_EQ(mesh->normals()[4], Vector3(-1, 0, 0));
    // Vertices 20 to 23 form the top face, which the axis test below relies on.
    EXPECT_EQ(mesh->normals()[20], Vector3(0, 1, 0));
    const std::vector<Vector2> faceUvs{Vector2(1, 1), Vector2(0, 1), Vector2(0, 0), Vector2(1, 0)};
    for (int index = 0; index < 24; ++index) EXPECT_EQ(mesh->uv()[static_cast<std::size_t>(index)], faceUvs[static_cast<std::size_t>(index % 4)]);
    const std::vector<int> triangles = mesh->triangles();
    ASSERT_EQ(triangles.size(), 36u);
    // Each face is two triangles over its four vertices, and the next face repeats the pattern
    // with 4 added: 3, 1, 0 becomes 7, 5, 4.
    EXPECT_EQ(Head(triangles, 12), (std::vector<int>{3, 1, 0, 3, 2, 1, 7, 5, 4, 7, 6, 5}));
    EXPECT_EQ(mesh->bounds().extents(), Vector3(1, 2, 3));
}

TEST(MeshHelper, GenerationAxisTurnsVerticesAndNormalsAndOriginMovesVerticesOnly) {
    Engine::TestEngine engine;
    const auto mesh = MeshHelper::GenerateCuboid(Vector3(2, 4, 6), Vector3(10, 0, 0), Normal::right);
    // The top face's normal ends up along the given axis; the origin's shift of 10 must not affect
    // it.
    ExpectNear(mesh->normals()[20], Vector3(1, 0, 0));
    // Up (0, 2, 0) turns to (2, 0, 0) about z: the top face's corner p7 (-1, 2, -3) lands at (2, 1, -3), then moves.
    ExpectNear(mesh->vertices()[20], Vector3(12, 1, -3));
    // Down is exactly opposite to up, so the turning axis isn't determined by the two directions;
    // only the resulting normal is checked.
    const auto down = MeshHelper::GenerateCuboid(Vector3(2, 4, 6), Vector3::zero(), Normal::down);
    ExpectNear(down->normals()[20], Vector3(0, -1, 0));
}

TEST(MeshHelper, ConeLayout) {
    Engine::TestEngine engine;
    const auto cone = MeshHelper::GenerateCone(1.0f, 0.5f, 3.0f, 1.5f, 3, Vector3::zero(), Normal::up);
    EXPECT_EQ(cone->name(), "Cone");
    // Three segments give two caps of a centre and 3 rim vertices, 8 in all, and 4 side pairs,
    // another 8.
    ASSERT_EQ(cone->vertexCount(), 16);
    const std::vector<int> triangles = cone->triangles();
    // 13 triangles: 3 for the near cap, 4 for the far cap including the empty one, and 6 for the
    // sides.
    ASSERT_EQ(triangles.size(), 39u);
    // Near cap, then the far cap beginning with its zero-area triangle.
    EXPECT_EQ(Head(triangles, 12), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 1, 5, 4, 4}));
    ExpectNear(cone->vertices()[3], Vector3(0.5f, 1, 0));  // near rim vertex n lies at angle 0
    ExpectNear(cone->vertices()[8], Vector3(1.5f, 3, 0));  // first side pair: far rim at angle 0
    ExpectNear(cone->vertices()[9], Vector3(0.5f, 1, 0));
    // The last side pair repeats the position of the first, so that the texture can end at u = 1
    // there instead of jumping back to 0.
    EXPECT_EQ(cone->vertices()[14], cone->vertices()[8]);
    // Side normals point straight out from the axis, without a tilt for the slope.
    ExpectNear(cone->normals()[8], Vector3(1, 0, 0));
    EXPECT_EQ(cone->normals()[0], Vector3(0, -1, 0));
    EXPECT_EQ(cone->normals()[4], Vector3(0, 1, 0));
    // Far rim vertex j takes its texture angle from j: vertex 5 at 2π x 5/3.
    const float a = 6.2831855f * (5.0f / 3.0f);
    ExpectNear(cone->uv()[5], Vector2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    ExpectNear(cone->uv()[10], Vector2(1.0f / 3.0f, 1));
    ExpectNear(cone->uv()[11], Vector2(1.0f / 3.0f, 0));
    EXPECT_EQ(cone->uv()[14], Vector2(1, 1));
    EXPECT_EQ(cone->uv()[15], Vector2(1, 0));
    // Two segments can't enclose an area, so fewer than three are refused.
    EXPECT_THROW(MeshHelper::GenerateCone(1.0f, 0.5f, 3.0f, 1.5f, 2, Vector3::zero(), Normal::up), Engine::ArgumentOutOfRangeException);
}

TEST(MeshHelper, DerivedCones) {
    Engine::TestEngine engine;
    const auto fov = MeshHelper::GenerateCone(1.0f, 3.0f, Angle::FromDegrees(30.0f), 6, Vector3::zero(), Normal::up);
    EXPECT_EQ(fov->name(), "Cylinder");
    // Each radius is half its distance, which fits sin 30° = 0.5: distance 1 gives 0.5 and
    // distance 3 gives 1.5.
    ExpectNear(fov->vertices()[6], Vector3(0.5f, 1, 0));
    ExpectNear(fov->vertices()[13], Vector3(1.5f, 3, 0));
    const auto cylinder = MeshHelper::GenerateCylinder(2.0f, 1.0f, 8, Vector3::zero(), Normal::up);
    ExpectNear(cylinder->vertices()[8], Vector3(1, 0, 0));
    // The near cap takes vertices 0 to 8, so the far rim's last vertex is 9 + 8 = 17, at the full
    // length of 2.
    ExpectNear(cylinder->vertices()[17], Vector3(1, 2, 0));
    const auto frustum = MeshHelper::GenerateFrustum(1.0f, 2.0f, Angle::FromDegrees(45.0f), Vector3::zero(), Normal::up);
    EXPECT_EQ(frustum->name(), "Frustum");
    // 20 is the cone layout with four segments: 2 x 5 for the caps and 2 x 5 for the side pairs.
    EXPECT_EQ(frustum->vertexCount(), 20);
}

TEST(MeshHelper, TorusLayout) {
    Engine::TestEngine engine;
    const auto torus = MeshHelper::GenerateTorus(Vector3::zero(), Normal::up);
    // 25 segments of 19 vertices each, so vertex 19 x s + k is point k of segment s.
    ASSERT_EQ(torus->vertexCount(), 475);
    ExpectNear(torus->vertices()[0], Vector3(1, 0.3f, 0));
    ExpectNear(torus->normals()[0], Vector3(0, 1, 0));
    // Segment 6 is a quarter turn: the ring point at radius 1 moves from x to z, and u is 6 / 24 =
    // 0.25.
    ExpectNear(torus->vertices()[19 * 6], Vector3(0, 0.3f, 1));
    ExpectNear(torus->uv()[19 * 6 + 9], Vector2(0.25f, 0.5f));
    const std::vector<int> triangles = torus->triangles();
    ASSERT_EQ(triangles.size(), 2850u);
    EXPECT_EQ(Head(triangles, 6), (std::vector<int>{0, 19, 20, 0, 20, 1}));
    // The index array holds six entries per vertex, 475 x 6 = 2850, but 25 x 18 quads fill only
    // 2700. The rest stay zero and draw nothing.
    for (std::size_t index = 2700; index < 2850; ++index) EXPECT_EQ(triangles[index], 0);
    // The last segment's quads close back onto segment 0.
    EXPECT_EQ(std::vector<int>(triangles.begin() + 2694, triangles.begin() + 2700), (std::vector<int>{473, 17, 18, 473, 18, 474}));
}

TEST(MeshHelper, SphereLayoutIgnoresAnyAxis) {
    Engine::TestEngine engine;
    const auto sphere = MeshHelper::GenerateSphere(2.0f, Vector3(0, 1, 0));
    // Two poles and 16 rows of 25 vertices; the pole comes first, so row r, column c is at 1 + 25
    // x r + c.
    ASSERT_EQ(sphere->vertexCount(), 402);
    const float alpha = 3.1415927f * (1.0f / 17.0f);
    ExpectNear(sphere->vertices()[1], Vector3(2 * std::sin(alpha), 2 * std::cos(alpha) + 1, 0));
    ExpectNear(sphere->vertices()[0], Vector3(0, 3, 0));
    ExpectNear(sphere->vertices()[401], Vector3(0, -1, 0));
    ExpectNear(sphere->normals()[0], Vector3(0, 1, 0));
    EXPECT_EQ(sphere->uv()[0], Vector2(0, 1));
    EXPECT_EQ(sphere->uv()[401], Vector2(0, 0));
    // Row 2 is the third step down from the pole, hence 3 / 17, and column 6 of 24 gives u = 0.25.
    ExpectNear(sphere->uv()[1 + 25 * 2 + 6], Vector2(0.25f, 1.0f - 3.0f / 17.0f));
    const std::vector<int> triangles = sphere->triangles();
    ASSERT_EQ(triangles.size(), 2412u);
    EXPECT_EQ(Head(triangles, 6), (std::vector<int>{2, 1, 0, 3, 2, 0}));
    // The top cap uses 24 x 3 = 72 indices, so the quads between rows 0 and 1 start here.
    EXPECT_EQ(std::vector<int>(triangles.begin() + 72, triangles.begin() + 78), (std::vector<int>{1, 2, 27, 1, 27, 26}));
    // 15 bands of 24 quads take 2160 indices after the first 72, so the bottom cap starts at 2232.
    EXPECT_EQ(std::vector<int>(triangles.begin() + 2232, triangles.begin() + 2235), (std::vector<int>{401, 399, 400}));
    // The bottom cap's 72 indices end at 2304; the remainder of the 402 x 6 entries stays zero.
    for (std::size_t index = 2304; index < 2412; ++index) EXPECT_EQ(triangles[index], 0);
}

} // namespace
