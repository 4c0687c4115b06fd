/*
 * Checks how a transform's local values and world pose follow from each other through a parent,
 * and how parenting rearranges scenes. The fixture builds one parent with unequal scale and a
 * quarter turn; the first two tests hang children under it and compare with numbers that can be
 * worked out by hand. The later tests use plain objects and watch the root list, the sibling order
 * and the scene an object belongs to. Objects created without a scene land in the active one,
 * which the root counts rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "engine/runtime/EngineFixture.h"
#include "engine/scene/SceneRegistry.h"

namespace {

using namespace Engine;
using EngineTesting::EngineTest;

// Compares by component with a small tolerance, since rotations leave rounding errors. A failure
// is reported at these lines, not at the caller's, so the label has to tell which check it was.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, const char* what) {
    // q and -q are the same rotation, hence the absolute value. For unit quaternions the dot
    // product is the cosine of half the angle between them, so 0.99999 lets through about half a
    // degree.
    EXPECT_GT(std::abs(Quaternion::Dot(actual, expected)), 0.99999f) << what;
}

class Transforms : public EngineTest {
protected:
    // A parent at (1, 2, 3), turned 90 degrees about y, scaled by (2, 1, 0.5).
    Ref<Transform> MakeParent() {
        Ref<Transform> parent = SceneObject::Create("Parent")->transform();
        parent->SetLocalPosition({1.0f, 2.0f, 3.0f});
        parent->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        parent->SetLocalScale({2.0f, 1.0f, 0.5f});
        return parent;
    }
};

TEST_F(Transforms, WorldAndLocalValuesGoThroughARotatedScaledParent) {
    Ref<Transform> parent = MakeParent();
    Ref<Transform> child = SceneObject::Create("Child")->transform();
    child->SetParent(parent, false);
    // The parent's scale has to come before its turn: 1 * 2 gives (2, 0, 0), the turn gives (0, 0,
    // -2), and adding (1, 2, 3) gives (1, 2, 1). Turning first would meet the z factor 0.5 and end
    // at (1, 2, 2.5).
    child->SetLocalPosition({1.0f, 0.0f, 0.0f});
    child->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    child->SetLocalScale({3.0f, 3.0f, 3.0f});

    // Local x is scaled by 2 and turned onto world -z.
    ExpectNear(child->position(), {1.0f, 2.0f, 1.0f}, "position");
    // The product by component, (2 * 3, 1 * 3, 0.5 * 3). The child's own quarter turn about z does
    // not swap x and y in it.
    ExpectNear(child->lossyScale(), {6.0f, 3.0f, 1.5f}, "lossy scale");
    ExpectSameRotation(child->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f) * Quaternion::Euler(0.0f, 0.0f, 90.0f), "rotation");
    // The axes follow the turn alone and stay unit length, although the parent's scale is 2 along
    // x and 0.5 along z.
    ExpectNear(parent->forward(), {1.0f, 0.0f, 0.0f}, "forward");
    ExpectNear(parent->right(), {0.0f, 0.0f, -1.0f}, "right");
    ExpectNear(parent->up(), {0.0f, 1.0f, 0.0f}, "up");

    // Three different components, one of them negative, so that swapped axes or a lost sign show.
    // The round trips check that each pair undoes itself; the matrix lines tie the matrices to the
    // point methods.
    const Vector3 point{0.5f, -1.0f, 2.0f};
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(point)), point, "point round trip");
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(point), child->TransformPoint(point), "matrix");
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(child->TransformPoint(point)), point, "inverse matrix");
    ExpectNear(child->InverseTransformVector(child->TransformVector(point)), point, "vector round trip");
    ExpectNear(child->InverseTransformDirection(child->TransformDirection(point)), point, "direction round trip");

    child->SetPosition({-4.0f, 5.0f, 6.0f});
    ExpectNear(child->position(), {-4.0f, 5.0f, 6.0f}, "set world position");
    const Quaternion turn = Quaternion::Euler(30.0f, 10.0f, -20.0f);
    child->SetRotation(turn);
    ExpectSameRotation(child->rotation(), turn, "set world rotation");
    // The world position set above has to be stored as the local (-1.5, 3, -10): scaled it is (-3,
    // 3, -5), turned (-5, 3, 3), and moved by (1, 2, 3) it is (-4, 5, 6).
    ExpectNear(parent->TransformPoint(child->localPosition()), child->position(), "local through the parent");
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    Ref<Transform> parent = MakeParent();
    Ref<Transform> kept = SceneObject::Create("Kept")->transform();
    kept->SetLocalPosition({4.0f, 5.0f, 6.0f});
    kept->SetLocalRotation(Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // Keeping the world pose is the default, so the local values must change: the position becomes
    // (-1.5, 3, 6), the turn -45 degrees about y and the scale (0.5, 1, 2).
    kept->SetParent(parent);
    ExpectNear(kept->position(), {4.0f, 5.0f, 6.0f}, "world position kept");
    ExpectSameRotation(kept->rotation(), Quaternion::Euler(0.0f, 45.0f, 0.0f), "world rotation kept");
    ExpectNear(kept->lossyScale(), {1.0f, 1.0f, 1.0f}, "world scale kept");
    // Without a parent, local and world position are the same, so the local one shows the world
    // value again.
    kept->SetParent(nullptr);
    ExpectNear(kept->localPosition(), {4.0f, 5.0f, 6.0f}, "back to the root");

    Ref<Transform> local = SceneObject::Create("Local")->transform();
    local->SetLocalPosition({1.0f, 0.0f, 0.0f});
    local->SetParent(parent, false);
    ExpectNear(local->localPosition(), {1.0f, 0.0f, 0.0f}, "local kept");
    ExpectNear(local->position(), {1.0f, 2.0f, 1.0f}, "moved with the parent");
}

TEST_F(Transforms, ParentingMovesObjectsBetweenTheRootListAndTheChildren) {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    Ref<SceneObject> c = SceneObject::Create("C");
    // The handle reads the live root list: it is taken once and used for the checks after each
    // move below.
    const Scene scene = SceneRegistry::GetActiveScene();
    EXPECT_EQ(scene.rootCount(), 3);
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(a->transform());
    EXPECT_EQ(scene.GetRootSceneObjects(), (std::vector<Ref<SceneObject>>{a}));
    EXPECT_EQ(a->transform()->childCount(), 2);
    EXPECT_EQ(a->transform()->GetChild(1), c->transform());
    EXPECT_EQ(a->transform()->Find("B"), b->transform());
    EXPECT_FALSE(a->transform()->Find("b")) << "exact names";
    EXPECT_EQ(c->transform()->root(), a->transform());
    EXPECT_TRUE(c->transform()->IsChildOf(a->transform()));
    EXPECT_FALSE(a->transform()->IsChildOf(c->transform()));
    EXPECT_THROW(a->transform()->GetChild(2), ArgumentOutOfRangeException);

    // The others shift up to make room: c goes from 1 to 0 and b from 0 to 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // A negative index is clamped to the front instead of being refused.
    b->transform()->SetSiblingIndex(-5);
    EXPECT_EQ(a->transform()->GetChild(0), b->transform());

    b->transform()->SetParent(nullptr);
    EXPECT_EQ(scene.GetRootSceneObjects(), (std::vector<Ref<SceneObject>>{a, b})) << "a root again, at the end";
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(scene.GetRootSceneObjects(), (std::vector<Ref<SceneObject>>{b, a}));

    // c is still below a here, so this would close a loop. The refused calls must leave the
    // hierarchy as it was, which the last check confirms.
    EXPECT_THROW(a->transform()->SetParent(c->transform()), InvalidOperationException);
    EXPECT_THROW(a->transform()->SetParent(a->transform()), InvalidOperationException);
    EXPECT_EQ(c->transform()->parent(), a->transform());
}

TEST_F(Transforms, ParentingAcrossScenesMovesTheChildIntoTheParentsScene) {
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Scene other = SceneRegistry::CreateScene("Other");
    Ref<SceneObject> child = SceneObject::Create("Child", other);
    Ref<SceneObject> grandchild = SceneObject::Create("Grandchild", other);
    grandchild->transform()->SetParent(child->transform());
    // The whole subtree changes scene, so the check looks at the grandchild. The child was the one
    // root left in the other scene, which is now empty.
    child->transform()->SetParent(parent->transform());
    EXPECT_TRUE(grandchild->scene() == parent->scene());
    EXPECT_EQ(other.rootCount(), 0);
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->scene() == parent->scene()) << "unparenting keeps the object's scene";
}

} // namespace
