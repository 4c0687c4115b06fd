/*
 * Checks mesh data and the components that use it, mostly on one small quad with easily computed
 * bounds. The mesh tests cover derived values and the refusal of inconsistent input, which must
 * leave the earlier data in place. The renderer tests carry the mesh's box into world space
 * through a transform. The last test shows who owns a mesh: a filter destroys the copy it made but
 * not the mesh it was given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using namespace Engine;

// Compares with a tolerance because rotation and normalising leave small rounding errors. The
// checks are not fatal, so all three components are reported.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

/// A quad of two triangles from (-1, 0, 2) to (3, 0, 4), facing up, with one sub-mesh per triangle.
Ref<Mesh> Quad() {
    Ref<Mesh> mesh = Mesh::Create("Quad");
    mesh->SetVertices({{-1.0f, 0.0f, 2.0f}, {-1.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 2.0f}});
    // The order matters: triangle indices are checked against the vertices, and sub-mesh 1 is
    // refused until the count is 2.
    mesh->SetSubMeshCount(2);
    // The winding decides which way the face points. The edges from vertex 0 are (0, 0, 2) and (4,
    // 0, 2), and their cross product is (0, 8, 0), which is up.
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    return mesh;
}

TEST(Mesh, BoundsFollowTheVerticesAndSubMeshesKeepTheirTriangles) {
    TestEngine engine;
    const Ref<Mesh> mesh = Quad();
    ExpectNear(mesh->bounds().min(), Vector3(-1.0f, 0.0f, 2.0f));
    ExpectNear(mesh->bounds().max(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->GetTriangles(1), (std::vector<std::int32_t>{0, 2, 3}));
    // The sub-meshes are joined in order, with the indices unchanged.
    EXPECT_EQ(mesh->triangles(), (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));
    // Counts indices, not triangles: one triangle gives 3.
    EXPECT_EQ(mesh->GetIndexCount(0), 3);

    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 4u);
    for (const Vector3& normal : mesh->normals()) ExpectNear(normal, Vector3(0.0f, 1.0f, 0.0f));

    // Moving a vertex moves the bounds; the attributes of the old length go.
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetVertices({{-1.0f, 0.0f, 2.0f}, {-1.0f, 5.0f, 4.0f}, {3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 2.0f}});
    ExpectNear(mesh->bounds().max(), Vector3(3.0f, 5.0f, 4.0f));
    // The new vertex list is again 4 long, so the UVs still match and are kept.
    EXPECT_EQ(mesh->uv().size(), 4u);

    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    // A cleared mesh falls back to one sub-mesh, not none, in line with the minimum that
    // SetSubMeshCount enforces.
    EXPECT_EQ(mesh->subMeshCount(), 1);
    ExpectNear(mesh->bounds().size(), Vector3::zero());
}

TEST(Mesh, RefusesInconsistentDataAndKeepsWhatItHad) {
    TestEngine engine;
    const Ref<Mesh> mesh = Quad();
    TestSupport::ExpectThrows<ArgumentException>([&] { mesh->SetTriangles({0, 1}, 0); },
                                                  "The number of triangle indices must be a multiple of 3, not 2.", "triangles");
    // With 4 vertices the valid indices are 0 to 3. The message gives the bad index and its
    // position in the list, counted from 0.
    TestSupport::ExpectThrows<ArgumentException>([&] { mesh->SetTriangles({0, 1, 4}, 0); },
                                                  "Triangle index 4 at 2 is outside the mesh's 4 vertices.", "triangles");
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { mesh->SetTriangles({0, 1, 2}, 2); },
                                                           "The sub-mesh 2 is outside the mesh's 2 sub-meshes.", "subMesh");
    TestSupport::ExpectThrows<ArgumentException>([&] { mesh->SetNormals({{0, 1, 0}}); },
                                                  "The mesh has 4 vertices, but 1 normals were given.", "normals");
    // Fewer vertices than the triangles use.
    TestSupport::ExpectThrows<ArgumentException>([&] { mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}); },
                                                  "Triangle index 3 at 2 is outside the mesh's 3 vertices.", "triangles");
    // The refused call would have left 3 vertices while sub-mesh 1 uses {0, 2, 3}. The check comes
    // before any change, so the mesh still has its 4 vertices.
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<std::int32_t>{0, 1, 2}));
    TestSupport::ExpectThrows<ArgumentOutOfRangeException>([&] { mesh->SetSubMeshCount(0); },
                                                           "A mesh has at least one sub-mesh, not 0.", "count");
}

TEST(Mesh, RenderersGiveTheWorldBoxOfTheirMesh) {
    TestEngine engine;
    const Ref<Mesh> mesh = Quad();
    const Ref<SceneObject> object = SceneObject::Create("Floor");
    object->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    object->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    // Without a mesh, the object's position.
    ExpectNear(renderer->bounds().center(), Vector3(10.0f, 0.0f, 0.0f));
    ExpectNear(renderer->bounds().size(), Vector3::zero());

    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    // Scale is applied before position: x runs from -1 * 2 + 10 = 8 to 3 * 2 + 10 = 16, and z from
    // 2 * 2 = 4 to 4 * 2 = 8.
    ExpectNear(renderer->bounds().min(), Vector3(8.0f, 0.0f, 4.0f));
    ExpectNear(renderer->bounds().max(), Vector3(16.0f, 0.0f, 8.0f));

    // Turned a quarter about y: x and z swap.
    object->transform()->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The turn takes (x, z) to (z, -x). The scaled box has x from -2 to 6 and z from 4 to 8, so x
    // becomes 4 to 8, plus 10 for the position, and z becomes -6 to 2.
    ExpectNear(renderer->bounds().min(), Vector3(14.0f, 0.0f, -6.0f));
    ExpectNear(renderer->bounds().max(), Vector3(18.0f, 0.0f, 2.0f));

    const Ref<SkinnedMeshRenderer> skinned = SceneObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(mesh);
    // The skinned renderer sits on another object, yet its box follows the root bone, so the
    // result matches that of the turned floor.
    skinned->SetRootBone(object->transform());
    ExpectNear(skinned->bounds().max(), Vector3(18.0f, 0.0f, 2.0f));
}

TEST(Mesh, FilterCopiesTheSharedMeshOnceAndDestroysItsCopy) {
    TestEngine engine;
    const Ref<Mesh> shared = Quad();
    const Ref<MeshFilter> filter = SceneObject::Create("Floor")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    // The first call to mesh() copies the shared mesh and puts the copy in its place, so
    // sharedMesh() returns the copy from then on.
    const Ref<Mesh> own = filter->mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(filter->sharedMesh(), own);
    EXPECT_EQ(own->name(), "Quad Instance");
    own->SetTriangles({0, 1, 2});
    // The edit went to the filter's copy, so the source keeps both sub-meshes.
    EXPECT_EQ(shared->subMeshCount(), 2);

    Object::Destroy(filter->sceneObject());
    Application::Step(0.1);
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

} // namespace
