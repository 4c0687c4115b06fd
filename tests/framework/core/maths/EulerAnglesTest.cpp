/*
 * Checks that EulerAngles is three independent Angle values, one per axis, converted and combined
 * without wrapping. Factories, setters and operators are compared exactly through ExpectRadians,
 * while degrees and rotated vectors go through ExpectNear with a tolerance. The quaternion test is
 * where the axes stop being independent, since there the order of the turns decides the result.
 * The last test writes the three axes through the type registry into a single boxed value and
 * reads them back together.
 */
#include "framework/core/maths/EulerAngles.h"

#include <gtest/gtest.h>

#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Kestrune::Maths::Angle;
using Kestrune::Maths::EulerAngles;

// The checks are non-fatal, so one call reports every axis that is off. A failure is reported at
// these lines rather than at the caller's.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares the floats exactly, so it suits values that come from the same operations as the
// expected ones, or that are exact in binary.
void ExpectRadians(const EulerAngles& angles, float x, float y, float z) {
    EXPECT_EQ(angles.x().ToRadians(), x);
    EXPECT_EQ(angles.y().ToRadians(), y);
    EXPECT_EQ(angles.z().ToRadians(), z);
}

// Each way of building the value must give the same floats as Angle's own factories, which is why
// the expected radians are taken from a, b and c rather than typed in. The three inputs differ, so
// swapped axes would show, and 400 shows that nothing is reduced to one turn.
TEST(EulerAngles, FactoriesMakeTheSameAnglesAsAngle) {
    const Angle a = Angle::FromDegrees(30.0f);
    const Angle b = Angle::FromDegrees(-45.0f);
    const Angle c = Angle::FromDegrees(400.0f);
    ExpectRadians(EulerAngles(a, b, c), a.ToRadians(), b.ToRadians(), c.ToRadians());
    ExpectRadians(EulerAngles::FromAngles(a, b, c), a.ToRadians(), b.ToRadians(), c.ToRadians());
    ExpectRadians(EulerAngles::FromDegrees(30.0f, -45.0f, 400.0f), a.ToRadians(), b.ToRadians(), c.ToRadians());
    ExpectRadians(EulerAngles::FromRadians(0.5f, -1.0f, 7.0f), 0.5f, -1.0f, 7.0f);
    ExpectRadians(EulerAngles::FromRadians(Vector3(0.5f, -1.0f, 7.0f)), 0.5f, -1.0f, 7.0f);
    // The vector form of FromDegrees takes degrees, whatever its parameter is called.
    ExpectRadians(EulerAngles::FromDegrees(Vector3(90.0f, 180.0f, 270.0f)), Angle::FromDegrees(90.0f).ToRadians(),
                  Angle::FromDegrees(180.0f).ToRadians(), Angle::FromDegrees(270.0f).ToRadians());
    ExpectRadians(EulerAngles::zero, 0.0f, 0.0f, 0.0f);
    ExpectRadians(EulerAngles(), 0.0f, 0.0f, 0.0f);
}

TEST(EulerAngles, ToRadiansAndToDegreesGiveAllThreeAngles) {
    const EulerAngles angles = EulerAngles::FromDegrees(90.0f, -180.0f, 720.0f);
    // Near 720 neighbouring floats are about 0.00006 apart, so the default tolerance of 0.00001
    // would demand an exact match. 0.0001 leaves room for one rounding step.
    ExpectNear(angles.ToDegrees(), {90.0f, -180.0f, 720.0f}, 1e-4f);
    ExpectNear(angles.ToRadians(), {1.5707964f, -3.1415927f, 12.566371f});
}

// Three different angles are set one after another and checked together at the end, so a setter
// that wrote to the wrong axis or disturbed another one would be seen.
TEST(EulerAngles, PropertiesSetOneAxis) {
    EulerAngles angles = EulerAngles::zero;
    angles.SetX(Angle::degrees90);
    angles.SetY(Angle::degrees180);
    angles.SetZ(Angle::degrees270);
    ExpectRadians(angles, 1.5707964f, 3.1415927f, 4.712389f);
}

// Turns about different axes do not commute, so the order is part of the contract. Three different
// nonzero angles are used because with a single nonzero axis each order gives the same rotation.
TEST(EulerAngles, ToQuaternionTurnsZThenXThenY) {
    const EulerAngles angles = EulerAngles::FromDegrees(30.0f, 40.0f, 50.0f);
    const Quaternion q = angles.ToQuaternion();
    const Quaternion expected = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    // For unit quaternions a dot product of 1 means the same four components. A quaternion and its
    // negative describe the same rotation but give -1, so the sign has to agree as well.
    EXPECT_NEAR(Quaternion::Dot(q, expected), 1.0f, 1e-6f);

    // Forward turned 90 about x points down; the following 90 about y leaves down as it is.
    // (Turning about y first would have left the result pointing right.)
    ExpectNear(EulerAngles::FromDegrees(90.0f, 90.0f, 0.0f).ToQuaternion() * Vector3::forward(), {0.0f, -1.0f, 0.0f});
    // Right turned 90 about z points up; the following 90 about x turns up to forward.
    ExpectNear(EulerAngles::FromDegrees(90.0f, 0.0f, 90.0f).ToQuaternion() * Vector3::right(), {0.0f, 0.0f, 1.0f});
    EXPECT_NEAR(Quaternion::Dot(EulerAngles::zero.ToQuaternion(), Quaternion::identity()), 1.0f, 1e-7f);
}

TEST(EulerAngles, OperatorsActPerAxis) {
    const EulerAngles a = EulerAngles::FromRadians(1.0f, 2.0f, 3.0f);
    const EulerAngles b = EulerAngles::FromRadians(0.5f, -1.0f, 0.25f);
    ExpectRadians(a * 2.0f, 2.0f, 4.0f, 6.0f);
    ExpectRadians(a / 4.0f, 0.25f, 0.5f, 0.75f);
    ExpectRadians(a + b, 1.5f, 1.0f, 3.25f);
    ExpectRadians(a - b, 0.5f, 3.0f, 2.75f);

    // On the x axis c runs 1 + 0.5 = 1.5, * 2 = 3, - 0.5 = 2.5, / 2 = 1.25. On y, where b is
    // negative, it runs 2, 1, 2, 3, 1.5.
    EulerAngles c = a;
    c += b;
    c *= 2.0f;
    c -= b;
    c /= 2.0f;
    ExpectRadians(c, 1.25f, 1.5f, 3.125f);
}

// Each axis uses the same text form as Angle, with one decimal and a comma between thousands. The
// comma in 1,080.0 looks like the list separator, so this text cannot be taken apart by splitting
// at commas. 12.25 comes out as 12.3.
TEST(EulerAngles, ToStringListsTheAngleTextsInBraces) {
    EXPECT_EQ(EulerAngles::FromDegrees(90.0f, 0.0f, 0.0f).ToString(), "{90.0\u00B0, 0.0\u00B0, 0.0\u00B0}");
    EXPECT_EQ(EulerAngles::FromDegrees(-45.5f, 1080.0f, 12.25f).ToString(),
              "{-45.5\u00B0, 1,080.0\u00B0, 12.3\u00B0}");
}

TEST(EulerAngles, IsRegisteredAsAStructWithItsThreeProperties) {
    const Engine::Registry& registry = Engine::Registry::Global();
    const Engine::Type* type = registry.FindByName("Kestrune.Maths.EulerAngles");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Kind(), Engine::TypeKind::Struct);

    // One box is used for the whole loop. Each pass sets one more axis in it, so the final check
    // proves that the three names reach three different axes and that no write undid an earlier
    // one.
    Engine::Value boxed = Engine::Value::From(EulerAngles::zero);
    for (const char* name : {"x", "y", "z"}) {
        SCOPED_TRACE(name);
        const Engine::Member* property = type->FindMember(name);
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(property, nullptr);
        EXPECT_TRUE(property->IsProperty());
        EXPECT_TRUE(property->IsPublic());
        EXPECT_EQ(&property->MemberType(), &registry.Get<Angle>());
        property->Set(boxed.ObjectPointer(), Engine::Value::From(Angle::degrees90));
    }
    ExpectRadians(boxed.As<EulerAngles>(), 1.5707964f, 1.5707964f, 1.5707964f);
}

} // namespace
