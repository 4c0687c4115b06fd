#include "framework/core/maths/QuaternionExtensions.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Kestrune::Maths::Normal;
using Kestrune::Maths::QuaternionExtensions;

void ExpectComponents(const Normal& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x(), expected.x, 1e-6f);
    EXPECT_NEAR(actual.y(), expected.y, 1e-6f);
    EXPECT_NEAR(actual.z(), expected.z, 1e-6f);
}

TEST(QuaternionExtensions, GetForwardAndGetRightTurnTheAxes) {
    struct Row {
        const char* name;
        Quaternion rotation;
        Vector3 forward;
        Vector3 right;
    };
    const Row rows[] = {
        {"identity", Quaternion::identity(), {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        {"90 about y", Quaternion::Euler(0.0f, 90.0f, 0.0f), {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        {"90 about x", Quaternion::Euler(90.0f, 0.0f, 0.0f), {0.0f, -1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {"90 about z", Quaternion::Euler(0.0f, 0.0f, 90.0f), {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f}},
        {"180 about y", Quaternion::Euler(0.0f, 180.0f, 0.0f), {0.0f, 0.0f, -1.0f}, {-1.0f, 0.0f, 0.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectComponents(QuaternionExtensions::GetForward(row.rotation), row.forward);
        ExpectComponents(QuaternionExtensions::GetRight(row.rotation), row.right);
    }
    EXPECT_TRUE(QuaternionExtensions::GetForward(Quaternion::identity()) == Normal::forward);
    EXPECT_TRUE(QuaternionExtensions::GetRight(Quaternion::identity()) == Normal::right);
}

TEST(QuaternionExtensions, DirectionsOfAnUnnormalisedRotationAreUnitLength) {
    const Quaternion q = Quaternion::Euler(20.0f, 35.0f, 10.0f);
    const Quaternion tripled(q.x * 3.0f, q.y * 3.0f, q.z * 3.0f, q.w * 3.0f);
    ASSERT_GT((tripled * Vector3::forward()).magnitude(), 2.0f);
    ASSERT_GT((tripled * Vector3::right()).magnitude(), 2.0f);
    EXPECT_NEAR(QuaternionExtensions::GetForward(tripled).ToVector3().magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(QuaternionExtensions::GetRight(tripled).ToVector3().magnitude(), 1.0f, 1e-6f);
}

} // namespace
