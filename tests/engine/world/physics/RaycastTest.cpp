/*
 * Checks ray queries against the physics world in three stages. A camera ray through the middle of
 * the screen meets two boxes, while layers, triggers, activity and transforms change which one it
 * finds. A table then compares single shapes with hits worked out by hand. Last, hundreds of
 * random shapes are queried both through the world and one collider at a time, and the two must
 * agree. Colliders are placed before a query, and moves reach the world by themselves unless
 * automatic synchronisation is off.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "engine/world/physics/PhysicsFixture.h"

namespace {

using Engine::BoxCollider;
using Engine::Camera;
using Engine::CapsuleCollider;
using Engine::Collider;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::Ray;
using Engine::RaycastHit;
using Engine::Ref;
using Engine::SceneObject;
using Engine::SphereCollider;
using Engine::Vector3;

// Wider than float rounding at the distances up to about 20 that these tests compare.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

/// A main camera at the origin looking along +z, two boxes straight ahead at z 10 and 20.
class ScreenRay : public TestSupport::PhysicsTest {
protected:
    // The base fixture has already started the engine and reset the screen, so objects can be
    // created here. The tag is what lets Camera::main() find the eye.
    ScreenRay() {
        const Ref<SceneObject> eye = SceneObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        nearBox = Place<BoxCollider>("Near", Vector3(0.0f, 0.0f, 10.0f));
        farBox = Place<BoxCollider>("Far", Vector3(0.0f, 0.0f, 20.0f));
    }

    /// The ray of the main camera through the middle of the screen.
    static Ray Centre() {
        // Half the width and height keep the ray on the z axis whatever the screen's size.
        return Camera::main()->ScreenPointToRay(Vector3(Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f, 0.0f));
    }

    // Gives the first collider on the centre ray, or an empty reference on a miss, which tests
    // compare with nullptr. The ray is built anew on every call.
    Ref<Collider> Hit(std::int32_t mask = Physics::DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const {
        RaycastHit hit;
        if (!Physics::Raycast(Centre(), hit, Engine::Mathf::Infinity, mask, triggers)) return {};
        return hit.collider;
    }

    Ref<BoxCollider> nearBox;
    Ref<BoxCollider> farBox;
};

TEST_F(ScreenRay, HitsTheNearestBoxWithPointNormalAndDistance) {
    const Ray ray = Centre();
    ExpectNear(ray.origin(), Vector3(0.0f, 0.0f, 0.3f)); // on the near plane
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_TRUE(hit.collider == nearBox);
    ExpectNear(hit.point, Vector3(0.0f, 0.0f, 9.5f));
    ExpectNear(hit.normal, Vector3(0.0f, 0.0f, -1.0f));
    // The default box is 1 deep, so its front face is at z 9.5, and 9.5 less the ray's start at
    // 0.3 is 9.2.
    EXPECT_NEAR(hit.distance, 9.2f, kTolerance);
    EXPECT_TRUE(hit.transform() == nearBox->transform());

    const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    // The results are read by index below, so their number is asserted first.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].collider == nearBox);
    EXPECT_TRUE(all[1].collider == farBox);
    // The far box's face is at z 19.5, which is 19.2 from the ray's start.
    EXPECT_NEAR(all[1].distance, 19.2f, kTolerance);

    EXPECT_FALSE(Physics::Raycast(ray, 9.1f)); // stops short of the near box
}

TEST_F(ScreenRay, LayerMasksLeaveOutTheBoxesOfOtherLayers) {
    nearBox->sceneObject()->SetLayer(8);
    EXPECT_TRUE(Hit() == nearBox);
    // A mask has one bit per layer, so this one clears only bit 8 and leaves the far box.
    EXPECT_TRUE(Hit(~(1 << 8)) == farBox);
    EXPECT_TRUE(Hit(1 << 8) == nearBox);
    // Neither box is on layer 3, so the ray passes through both.
    EXPECT_TRUE(Hit(1 << 3) == nullptr);
    nearBox->sceneObject()->SetLayer(Physics::IgnoreRaycastLayer);
    EXPECT_TRUE(Hit() == farBox); // the default mask leaves "Ignore Raycast" out
    // Only the mask decides: the same box is found once its layer's bit is set.
    EXPECT_TRUE(Hit(Physics::AllLayers) == nearBox);
}

TEST_F(ScreenRay, TriggersAreHitByDefaultAndSkippedWhenTheQueryOrTheSettingSaysSo) {
    nearBox->SetIsTrigger(true);
    // The query passes UseGlobal here, so the physics setting decides, and by default it lets
    // triggers be hit.
    EXPECT_TRUE(Hit() == nearBox);
    EXPECT_TRUE(Hit(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore) == farBox);
    // The setting is shared by the whole engine, and the fixture resets it around each test.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(Hit() == farBox);
    // An explicit choice in the query overrides the setting.
    EXPECT_TRUE(Hit(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide) == nearBox);
}

TEST_F(ScreenRay, DisabledDestroyedInactiveAndMovedCollidersAreSeenAsTheyAreNow) {
    nearBox->SetEnabled(false);
    EXPECT_TRUE(Hit() == farBox);
    nearBox->SetEnabled(true);
    // The collider itself stays enabled here. Its object being inactive is enough to take it out.
    nearBox->sceneObject()->SetActive(false);
    EXPECT_TRUE(Hit() == farBox);
    nearBox->sceneObject()->SetActive(true);
    EXPECT_TRUE(Hit() == nearBox);
    // At x 5 the box spans 4.5..5.5, clear of the ray at x 0.
    nearBox->transform()->SetPosition(Vector3(5.0f, 0.0f, 10.0f));
    EXPECT_TRUE(Hit() == farBox);
    nearBox->transform()->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    nearBox->SetSize(Vector3(1.0f, 1.0f, 4.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Centre(), hit));
    // The new depth of 4 reaches 2 forward from the centre at z 10.
    EXPECT_NEAR(hit.point.z, 8.0f, kTolerance);
    SceneObject::DestroyImmediate(nearBox->sceneObject());
    EXPECT_TRUE(Hit() == farBox);
}

TEST_F(ScreenRay, WithoutAutomaticSynchronisationMovesAreSeenAfterSyncTransforms) {
    // From here on a moved transform does not reach the physics world until SyncTransforms is
    // called.
    Physics::SetAutoSyncTransforms(false);
    nearBox->transform()->SetPosition(Vector3(5.0f, 0.0f, 10.0f));
    EXPECT_TRUE(Hit() == nearBox); // the world still has it where it was
    Physics::SyncTransforms();
    EXPECT_TRUE(Hit() == farBox);
}

TEST_F(ScreenRay, MovingAParentMovesTheCollidersBelowIt) {
    const Ref<SceneObject> rig = SceneObject::Create("Rig");
    // The rig is still at the origin, unturned and unscaled, so parenting leaves the box where it
    // was.
    nearBox->transform()->SetParent(rig->transform());
    EXPECT_TRUE(Hit() == nearBox);
    rig->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    // Raised by 3, the box spans y 2.5..3.5 and the ray passes below it.
    EXPECT_TRUE(Hit() == farBox);
    // Stretched tenfold along y by its parent, the box at y 3 reaches down to y -2 and is hit again.
    rig->transform()->SetLocalScale(Vector3(1.0f, 10.0f, 1.0f));
    EXPECT_TRUE(Hit() == nearBox);
}

// One line of the table: a default shape, its transform, the ray and the expected outcome. The
// distance and normal are read only when `hits` is true, so rows that miss fill them with zeros.
struct ShapeRow {
    const char* name;
    int shape; // 0 box, 1 sphere, 2 capsule
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 scale;
    Ray ray;
    bool hits;
    float distance;
    Vector3 normal;
};

// Joins the physics fixture to the table. The row's name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
class ShapeRays : public TestSupport::PhysicsTest, public ::testing::WithParamInterface<ShapeRow> {};

TEST_P(ShapeRays, HitExactlyWhereTheSurfaceIs) {
    const ShapeRow& row = GetParam();
    const Ref<SceneObject> object = SceneObject::Create(row.name);
    object->transform()->SetPosition(row.position);
    object->transform()->SetEulerAngles(row.eulerAngles);
    object->transform()->SetLocalScale(row.scale);
    if (row.shape == 0) object->AddComponent<BoxCollider>();
    else if (row.shape == 1) object->AddComponent<SphereCollider>();
    else object->AddComponent<CapsuleCollider>();
    RaycastHit hit;
    // Asserted, since after a wrong outcome the fields of `hit` would mean nothing.
    ASSERT_EQ(Physics::Raycast(row.ray, hit), row.hits);
    if (!row.hits) return;
    EXPECT_NEAR(hit.distance, row.distance, kTolerance);
    ExpectNear(hit.normal, row.normal);
    // The point must also lie on the ray at the expected distance, which ties point and distance
    // together.
    ExpectNear(hit.point, row.ray.GetPoint(row.distance));
}

const Vector3 kOne = Vector3::one();
// Starts at z -10 heading for +z, so a surface at z -d is met at distance 10 - d.
const Ray kDownZ(Vector3(0.0f, 0.0f, -10.0f), Vector3::forward());

// Default shapes have radius or half width 0.5. A box turned by 30 degrees is met at 0.5 / cos 30
// = 0.577 before its centre. The scaled sphere takes its largest factor, 0.5 * 6 = 3, giving 7.
// The sphere 0.3 aside is met sqrt(0.25 - 0.09) = 0.4 before its centre, with the normal (-0.3, 0,
// -0.4) / 0.5. The lying capsule has half its height of 2 ahead of its centre, giving 9. A ray
// that starts inside a box does not hit it. The boxes and capsules beside the ray miss by 0.1 and
// 0.01.
INSTANTIATE_TEST_SUITE_P(
    Table, ShapeRays,
    ::testing::Values(
        ShapeRow{"BoxFace", 0, Vector3::zero(), Vector3::zero(), kOne, kDownZ, true, 9.5f, Vector3::back()},
        ShapeRow{"BoxTurned", 0, Vector3::zero(), Vector3(0.0f, 30.0f, 0.0f), kOne, kDownZ, true, 10.0f - 0.57735027f,
                 Engine::Quaternion::Euler(0.0f, 30.0f, 0.0f) * Vector3::back()},
        ShapeRow{"BoxScaled", 0, Vector3::zero(), Vector3::zero(), Vector3(1.0f, 1.0f, 4.0f), kDownZ, true, 8.0f, Vector3::back()},
        ShapeRow{"BoxMissedBeside", 0, Vector3(0.6f, 0.0f, 0.0f), Vector3::zero(), kOne, kDownZ, false, 0.0f, Vector3::zero()},
        ShapeRow{"BoxFromInside", 0, Vector3(0.0f, 0.0f, -10.0f), Vector3::zero(), kOne, kDownZ, false, 0.0f, Vector3::zero()},
        ShapeRow{"BoxBehindTheRay", 0, Vector3(0.0f, 0.0f, -20.0f), Vector3::zero(), kOne, kDownZ, false, 0.0f, Vector3::zero()},
        ShapeRow{"SphereCentre", 1, Vector3::zero(), Vector3::zero(), kOne, kDownZ, true, 9.5f, Vector3::back()},
        ShapeRow{"SphereScaledByItsLargestAxis", 1, Vector3::zero(), Vector3::zero(), Vector3(1.0f, 6.0f, 1.0f), kDownZ, true, 7.0f,
                 Vector3::back()},
        ShapeRow{"SphereGrazedOffCentre", 1, Vector3(0.3f, 0.0f, 0.0f), Vector3::zero(), kOne, kDownZ, true, 10.0f - 0.4f,
                 Vector3(-0.6f, 0.0f, -0.8f)},
        ShapeRow{"CapsuleSide", 2, Vector3::zero(), Vector3::zero(), kOne, kDownZ, true, 9.5f, Vector3::back()},
        ShapeRow{"CapsuleLyingAlongTheRayHitsItsEnd", 2, Vector3::zero(), Vector3(90.0f, 0.0f, 0.0f), kOne, kDownZ, true, 9.0f,
                 Vector3::back()},
        ShapeRow{"CapsuleEndFromAbove", 2, Vector3::zero(), Vector3::zero(), kOne,
                 Ray(Vector3(0.0f, 10.0f, 0.0f), Vector3::down()), true, 9.0f, Vector3::up()},
        ShapeRow{"CapsuleMissedBeside", 2, Vector3(0.51f, 0.0f, 0.0f), Vector3::zero(), kOne, kDownZ, false, 0.0f,
                 Vector3::zero()}),
    [](const ::testing::TestParamInfo<ShapeRow>& info) { return std::string(info.param.name); });

// The broad phase may only skip colliders the ray cannot meet: among many random shapes it finds
// exactly what testing every collider finds, nearest and all, through masks and after moves.
using BroadPhase = TestSupport::PhysicsTest;

TEST_F(BroadPhase, FindsWhatTestingEveryColliderFinds) {
    // A fixed seed makes a failure repeatable with the same build. Another compiler or library may
    // draw a different scene, as the order of the calls within one argument list is not fixed.
    std::mt19937 random(20261229u);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    std::uniform_real_distribution<float> size(0.2f, 4.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < 600; ++i) {
        const Ref<SceneObject> object = SceneObject::Create("Shape");
        object->transform()->SetPosition(Vector3(place(random), place(random), place(random)));
        object->transform()->SetEulerAngles(Vector3(angle(random), angle(random), angle(random)));
        // The layer follows the kind of shape: boxes on 0, spheres on 1 and capsules on 2, 200 of
        // each.
        object->SetLayer(i % 3);
        if (i % 3 == 0) object->AddComponent<BoxCollider>()->SetSize(Vector3(size(random), size(random), size(random)));
        else if (i % 3 == 1) object->AddComponent<SphereCollider>()->SetRadius(size(random));
        else object->AddComponent<CapsuleCollider>()->SetHeight(size(random) * 2.0f);
        // Asking for the base class finds whichever of the three was added.
        colliders.push_back(object->GetComponent<Collider>());
    }
    // Computes the answer the slow way, then compares the world's queries with it.
    auto check = [&](const Ray& ray, std::int32_t mask) {
        Ref<Collider> expected;
        float nearest = Engine::Mathf::Infinity;
        std::size_t count = 0;
        for (const Ref<Collider>& collider : colliders) {
            RaycastHit hit;
            // Applies the same filter as the world: bit n of the mask lets layer n through, and
            // only then is the exact shape tested.
            if (!collider->sceneObject() || ((mask >> collider->sceneObject()->layer()) & 1) == 0 ||
                !collider->Raycast(ray, hit, Engine::Mathf::Infinity))
                continue;
            ++count;
            if (hit.distance < nearest) {
                nearest = hit.distance;
                expected = collider;
            }
        }
        RaycastHit hit;
        const bool any = Physics::Raycast(ray, hit, Engine::Mathf::Infinity, mask);
        // A failed assertion leaves only this lambda, so the remaining rays are still checked.
        ASSERT_EQ(any, count > 0);
        EXPECT_EQ(Physics::RaycastAll(ray, Engine::Mathf::Infinity, mask).size(), count);
        if (any) {
            EXPECT_TRUE(hit.collider == expected);
            // Compared exactly, without a tolerance: the world may pick candidates differently,
            // but it must reach the very same distance.
            EXPECT_EQ(hit.distance, nearest);
        }
    };
    // The first round checks the shapes as created, the second after half of them have moved.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 200; ++i) {
            // Rays cross the whole cloud of -50..50 from z -80 to z 80. Halving the target's x and
            // y bends them towards the crowded middle.
            const Vector3 origin(place(random), place(random), -80.0f);
            const Vector3 target(place(random) * 0.5f, place(random) * 0.5f, 80.0f);
            // 0b101 lets layers 0 and 2 through, so every second ray must ignore the spheres.
            check(Ray(origin, target - origin), i % 2 == 0 ? Physics::AllLayers : 0b101);
        }
        // Every second collider moves, which takes in all three kinds and leaves the others in
        // place. No SyncTransforms call follows, so the next round also relies on automatic
        // synchronisation.
        for (std::size_t i = 0; i < colliders.size(); i += 2)
            colliders[i]->transform()->SetPosition(Vector3(place(random), place(random), place(random)));
    }
}

} // namespace
