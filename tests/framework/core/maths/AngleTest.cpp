/*
 * Checks that Angle behaves as a plain float of radians that is not reduced to a single turn.
 * Values go in as degrees or radians and come back through ToRadians, ToDegrees or ToString, so
 * the expected numbers show where rounding may enter. Exact comparisons are used where one float
 * operation or none is involved, and tolerances where trigonometry or a round trip through radians
 * adds error. The later tests cover hashing, angles between directions, the type registry, which
 * reaches the private radians field by name, and JSON, which carries that same field. The tests
 * share no mutable state, so they can run in any order.
 */
#include "framework/core/maths/Angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/lang/Registry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/maths/Normal.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Kestrune::Maths::Angle;
using Kestrune::Maths::Normal;

TEST(Angle, ConvertsWithTheSinglePrecisionFactorsAndNeverWraps) {
    EXPECT_EQ(Angle::FromDegrees(180.0f).ToRadians(), 3.1415927f);
    EXPECT_EQ(Angle::FromDegrees(720.0f).ToRadians(), 720.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(Angle::FromDegrees(720.0f).ToRadians(), 4.0f * 3.1415927f);
    EXPECT_FLOAT_EQ(Angle::FromDegrees(-450.0f).ToDegrees(), -450.0f);
    EXPECT_EQ(Angle::FromRadians(2.0f).ToDegrees(), 2.0f * 57.29578f);
    EXPECT_EQ(Angle::FromRadians(-7.0f).ToRadians(), -7.0f);
    EXPECT_EQ(Angle().ToRadians(), 0.0f);
}

// Comparison of angles is exact, so degrees90 and radiansPiOver2 can stand in for each other only
// while they hold the identical float. A constant worked out along another route could be one
// rounding step off and fail here.
TEST(Angle, ConstantsOfBothFamiliesHoldTheSameRadians) {
    struct Row {
        const char* name;
        Angle degrees;
        Angle radians;
        float expected;
    };
    const Row rows[] = {
        {"0", Angle::degrees0, Angle::radians0, 0.0f},
        {"90", Angle::degrees90, Angle::radiansPiOver2, 1.5707964f},
        {"180", Angle::degrees180, Angle::radiansPi, 3.1415927f},
        {"270", Angle::degrees270, Angle::radians3PiOver2, 4.712389f},
        {"360", Angle::degrees360, Angle::radians2Pi, 6.2831855f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.degrees.ToRadians(), row.expected);
        EXPECT_EQ(row.radians.ToRadians(), row.expected);
    }
    EXPECT_EQ(Angle::zero.ToRadians(), 0.0f);
}

// The end points lie 20 degrees apart across zero, yet halfway between them is 180, not 0, because
// the stored numbers are blended. Outside 0..1 the two forms part: for t = 1.5 the unclamped one
// gives 350 + (10 - 350) * 1.5 = -160, and for t = -0.5 it gives 350 + 170 = 520, while Lerp stops
// at 10 and 350.
TEST(Angle, LerpInterpolatesTheNumbersNotTheShorterArc) {
    const Angle from = Angle::FromDegrees(350.0f);
    const Angle to = Angle::FromDegrees(10.0f);
    struct Row {
        float t;
        float lerpDegrees;
        float unclampedDegrees;
    };
    const Row rows[] = {
        {0.0f, 350.0f, 350.0f}, {0.5f, 180.0f, 180.0f},  {1.0f, 10.0f, 10.0f},
        {1.5f, 10.0f, -160.0f}, {-0.5f, 350.0f, 520.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        // The tolerance covers the trip from degrees to radians and back, which need not return
        // the same float.
        EXPECT_NEAR(Angle::Lerp(from, to, row.t).ToDegrees(), row.lerpDegrees, 1e-3f);
        EXPECT_NEAR(Angle::LerpUnclamped(from, to, row.t).ToDegrees(), row.unclampedDegrees, 1e-3f);
    }
    EXPECT_EQ(Angle::Lerp(from, to, 0.5f).ToString(), "180.0\u00B0");
}

// The result is this angle divided by the unit angle, as a plain float. With clamp set it is held
// to -1..1, so 90 / 45 = 2 becomes 1 and -90 / 45 = -2 becomes -1. A quotient already inside that
// range, such as 30 / 90, passes through unchanged.
TEST(Angle, NormaliseExpressesAFractionOfTheUnit) {
    struct Row {
        float degrees;
        float unitDegrees;
        bool clamp;
        float expected;
    };
    const Row rows[] = {
        {90.0f, 45.0f, true, 1.0f},   {90.0f, 45.0f, false, 2.0f}, {-90.0f, 45.0f, true, -1.0f},
        {-90.0f, 45.0f, false, -2.0f}, {30.0f, 90.0f, true, 1.0f / 3.0f}, {450.0f, 360.0f, false, 1.25f},
    };
    for (const Row& row : rows) {
        // The rows have no name, so the inputs themselves are written into the failure text.
        SCOPED_TRACE(testing::Message() << row.degrees << " / " << row.unitDegrees << " clamp " << row.clamp);
        EXPECT_FLOAT_EQ(Angle::FromDegrees(row.degrees).Normalise(Angle::FromDegrees(row.unitDegrees), row.clamp),
                        row.expected);
    }
    // A zero unit is not refused: the quotient is what float division gives.
    EXPECT_TRUE(std::isinf(Angle::degrees90.Normalise(Angle::zero, false)));
    EXPECT_TRUE(std::isnan(Angle::zero.Normalise(Angle::zero, false)));
}

// Clamp returns either a bound or the angle itself, so the results can be compared exactly. Abs
// drops the sign and does not wrap: -400 becomes 400, not 40.
TEST(Angle, ClampAndAbsActOnTheRadians) {
    const Angle min = Angle::FromDegrees(-45.0f);
    const Angle max = Angle::FromDegrees(45.0f);
    EXPECT_EQ(Angle::FromDegrees(-90.0f).Clamp(min, max), min);
    EXPECT_EQ(Angle::FromDegrees(90.0f).Clamp(min, max), max);
    EXPECT_EQ(Angle::FromDegrees(10.0f).Clamp(min, max), Angle::FromDegrees(10.0f));
    EXPECT_EQ(Angle::FromDegrees(-400.0f).Abs(), Angle::FromDegrees(400.0f));
    EXPECT_EQ(Angle::FromDegrees(30.0f).Abs(), Angle::FromDegrees(30.0f));
}

TEST(Angle, TrigonometryAndItsInverses) {
    EXPECT_NEAR(Angle::FromDegrees(60.0f).Cos(), 0.5f, 1e-6f);
    EXPECT_NEAR(Angle::FromDegrees(30.0f).Sin(), 0.5f, 1e-6f);
    EXPECT_NEAR(Angle::FromDegrees(45.0f).Tan(), 1.0f, 1e-6f);
    EXPECT_NEAR(Angle::FromDegrees(-90.0f).Sin(), -1.0f, 1e-6f);

    // The inverses take a plain ratio and return an Angle, here read back in degrees. Acos(0.5) is
    // 60 and Asin(-1) is -90.
    EXPECT_NEAR(Angle::Acos(0.5f).ToDegrees(), 60.0f, 1e-4f);
    EXPECT_NEAR(Angle::Asin(-1.0f).ToDegrees(), -90.0f, 1e-4f);
    EXPECT_NEAR(Angle::Atan(1.0f).ToDegrees(), 45.0f, 1e-4f);
    // The two-argument form covers the whole circle.
    EXPECT_NEAR(Angle::Atan(1.0f, -1.0f).ToDegrees(), 135.0f, 1e-4f);
    // The first argument is y and the second is x. With both at -1 the point lies in the third
    // quadrant and the result is -135, whereas the one-argument form, given only the ratio 1,
    // answers 45. Swapping the arguments would turn the 135 above into -45.
    EXPECT_NEAR(Angle::Atan(-1.0f, -1.0f).ToDegrees(), -135.0f, 1e-4f);
    EXPECT_NEAR(Angle::Atan(0.0f, -1.0f).ToDegrees(), 180.0f, 1e-4f);
}

// nextafter yields the very next float above 1, the smallest difference that can exist there. A
// comparison with any tolerance would call a and b equal and fail several of these lines.
TEST(Angle, ComparisonsAreExactOnTheRadians) {
    const Angle a = Angle::FromRadians(1.0f);
    const Angle b = Angle::FromRadians(std::nextafter(1.0f, 2.0f));
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    EXPECT_TRUE(a <= Angle::FromRadians(1.0f));
    EXPECT_TRUE(a >= Angle::FromRadians(1.0f));
    // A full turn and no turn point the same way but hold different radians, so they are not
    // equal.
    EXPECT_FALSE(Angle::degrees360 == Angle::zero);
}

// Dividing by a float gives an Angle, while dividing by an Angle gives the bare ratio, here 3 /
// 0.5 = 6. The operands are exact in binary, so the results can be compared without a tolerance.
TEST(Angle, ArithmeticActsOnTheRadians) {
    const Angle a = Angle::FromRadians(3.0f);
    const Angle b = Angle::FromRadians(0.5f);
    EXPECT_EQ((a * 2.0f).ToRadians(), 6.0f);
    EXPECT_EQ((a / 4.0f).ToRadians(), 0.75f);
    EXPECT_EQ(a / b, 6.0f);
    EXPECT_EQ((a + b).ToRadians(), 3.5f);
    EXPECT_EQ((b - a).ToRadians(), -2.5f);
    EXPECT_EQ((-a).ToRadians(), -3.0f);

    // Each compound operator changes c in place: 3 + 0.5 = 3.5, * 2 = 7, - 0.5 = 6.5, / 2 = 3.25.
    // An operator that returned a result without storing it would change the final number.
    Angle c = a;
    c += b;
    c *= 2.0f;
    c -= b;
    c /= 2.0f;
    EXPECT_EQ(c.ToRadians(), 3.25f);
}

TEST(Angle, EqualsIsExactAndHashedContainersFollowIt) {
    EXPECT_TRUE(Angle::FromRadians(0.25f).Equals(Angle::FromRadians(0.25f)));
    EXPECT_FALSE(Angle::FromRadians(0.25f).Equals(Angle::FromRadians(std::nextafter(0.25f, 1.0f))));

    // Both zeros are equal, so they must hash alike.
    const Angle negativeZero = Angle::FromRadians(-0.0f);
    EXPECT_TRUE(Angle::zero.Equals(negativeZero));
    EXPECT_EQ(Angle::zero.GetHashCode(), negativeZero.GetHashCode());
    EXPECT_EQ(std::hash<Angle>{}(Angle::zero), std::hash<Angle>{}(negativeZero));

    // NaN equals itself under Equals (not under ==), so a NaN key can be found again.
    const Angle nan = Angle::FromRadians(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(nan.Equals(nan));
    EXPECT_FALSE(nan == nan);

    // Four insertions leave three entries because the two zeros are one key. Finding nan again
    // needs the set to compare keys as Equals does, since with == a NaN key matches nothing, not
    // even itself.
    std::unordered_set<Angle> set{Angle::zero, negativeZero, Angle::degrees90, nan};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.count(nan), 1u);
    // A key built from the literal finds the entry made from degrees90, because both hold the same
    // float.
    EXPECT_EQ(set.count(Angle::FromRadians(1.5707964f)), 1u);
}

// The text has one decimal and a comma between thousands, so 1234.5 becomes 1,234.5. It is rounded
// from the converted degrees: 1 radian is 57.29578 degrees and prints as 57.3. Turns beyond 360
// are kept, as 720.0 shows.
TEST(Angle, ToStringWritesDegreesInN1WithTheDegreeSign) {
    struct Row {
        Angle angle;
        const char* expected;
    };
    const Row rows[] = {
        {Angle::degrees90, "90.0\u00B0"},
        {Angle::FromDegrees(0.0f), "0.0\u00B0"},
        {Angle::FromDegrees(-160.0f), "-160.0\u00B0"},
        {Angle::FromDegrees(1234.5f), "1,234.5\u00B0"},
        {Angle::FromDegrees(720.0f), "720.0\u00B0"},
        {Angle::FromRadians(1.0f), "57.3\u00B0"},
    };
    for (const Row& row : rows) EXPECT_EQ(row.angle.ToString(), row.expected);
}

// One overload takes two Normals, the other a Vector3 and a Vector2. In the second the lengths
// must be divided out: (2, 2, 0) and (1, 0) have a dot product of 2 and lengths 2.828 and 1,
// giving a cosine of 0.7071 and so 45 degrees.
TEST(Angle, CalculateAngleBetweenNormalsAndVectors) {
    EXPECT_NEAR(Angle::CalculateAngleBetween(Normal::up, Normal::right).ToDegrees(), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle::CalculateAngleBetween(Normal::forward, Normal::back).ToDegrees(), 180.0f, 1e-4f);
    EXPECT_EQ(Angle::CalculateAngleBetween(Normal::left, Normal::left), Angle::zero);

    struct Row {
        const char* name;
        Vector3 vector1;
        Vector2 vector2;
        float expectedDegrees;
    };
    const Row rows[] = {
        {"lengths do not matter", Vector3(0.0f, 5.0f, 0.0f), Vector2(3.0f, 0.0f), 90.0f},
        {"diagonal", Vector3(2.0f, 2.0f, 0.0f), Vector2(1.0f, 0.0f), 45.0f},
        {"the 2D vector lies in z = 0", Vector3(0.0f, 0.0f, 1.0f), Vector2(0.0f, 1.0f), 90.0f},
        {"opposite", Vector3(-1.0f, 0.0f, 0.0f), Vector2(4.0f, 0.0f), 180.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(Angle::CalculateAngleBetween(row.vector1, row.vector2).ToDegrees(), row.expectedDegrees, 1e-3f);
    }
}

TEST(Angle, AngleBetweenANormalAndItselfIsZeroDespiteRounding) {
    // Normalising (0.6, 1, 1) leaves a vector whose dot product with itself rounds to just above 1.
    const Normal normal = Normal::FromNonNormalisedVector(0.6f, 1.0f, 1.0f);
    // This confirms that the chosen vector really exceeds 1. Without it the next check could pass
    // without touching the rounding case at all.
    ASSERT_GT(Normal::Dot(normal, normal), 1.0f);
    // The arc cosine of a number above 1 is NaN, and NaN equals nothing, so this holds only if the
    // excess is dealt with before the angle is taken.
    EXPECT_EQ(Angle::CalculateAngleBetween(normal, normal), Angle::zero);
    const Normal opposite = Normal::FromNonNormalisedVector(-0.6f, -1.0f, -1.0f);
    EXPECT_NEAR(Angle::CalculateAngleBetween(normal, opposite).ToDegrees(), 180.0f, 1e-3f);
}

// Reflection must find the field under the name radians and report it as private, yet still be
// able to read and write it.
TEST(Angle, IsRegisteredAsAStructWithItsPrivateRadians) {
    const Engine::Type* type = Engine::Registry::Global().FindByName("Kestrune.Maths.Angle");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->Kind(), Engine::TypeKind::Struct);
    const Engine::Member* radians = type->FindMember("radians");
    ASSERT_NE(radians, nullptr);
    EXPECT_TRUE(radians->IsField());
    EXPECT_FALSE(radians->IsPublic());
    // Types are compared by address, so the member must refer to the very Type object the registry
    // holds for float.
    EXPECT_EQ(&radians->MemberType(), &Engine::Registry::Global().Get<float>());

    Engine::Value boxed = Engine::Value::From(Angle::degrees180);
    EXPECT_EQ(radians->Get(boxed.ObjectPointer()).As<float>(), 3.1415927f);
    // Set writes through the pointer into the boxed object itself, so the value read back from the
    // box afterwards is 0.5 radians.
    radians->Set(boxed.ObjectPointer(), Engine::Value(0.5f));
    EXPECT_EQ(boxed.As<Angle>(), Angle::FromRadians(0.5f));
}

} // namespace

#include "framework/core/json/JsonLibraryHelper.h"

namespace {

// The private field is the whole of the JSON object, under the same name the registry test looks
// up. Both the text and the value read back depend on that name, so renaming the field affects
// JSON as well. 1.5 is exact in binary, which lets the round trip be compared exactly.
TEST(AngleJson, KeepsItsPrivateRadians) {
    const auto angle = Kestrune::Maths::Angle::FromRadians(1.5f);
    const std::string json = Kestrune::JsonLibraryHelper::SerialiseObject(Engine::Value::From(angle));
    EXPECT_EQ(json, "{\"radians\":1.5}");
    EXPECT_EQ(Kestrune::JsonLibraryHelper::DeserialiseObject<Kestrune::Maths::Angle>(json).ToRadians(), 1.5f);
}

} // namespace
