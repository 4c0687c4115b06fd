/*
 * Checks the axis-aligned box and the ray against values worked out by hand. A box is built from
 * its centre and full size, while extents are half that size, and the tests move between this form
 * and the min and max corners. Ray distances are in world units, because a ray normalises its
 * direction when it is built or changed.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "engine/math/Ray.h"

namespace {

using Engine::Bounds;
using Engine::Ray;
using Engine::Vector3;

TEST(Bounds, CentreExtentsAndCorners) {
    // The second argument is the full size: half of (2, 4, 6) gives extents (1, 2, 3), and centre
    // minus extents puts min at the origin.
    Bounds b(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(b.extents().Equals(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_TRUE(b.min().Equals(Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(b.max().Equals(Vector3(2.0f, 4.0f, 6.0f)));
    EXPECT_TRUE(b.size().Equals(Vector3(2.0f, 4.0f, 6.0f)));
    b.SetMinMax(Vector3(-1.0f, -1.0f, -1.0f), Vector3(3.0f, 1.0f, 1.0f));
    // Centre x is (-1 + 3) / 2 = 1 and extent x is (3 + 1) / 2 = 2.
    EXPECT_TRUE(b.center().Equals(Vector3(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(b.extents().Equals(Vector3(2.0f, 1.0f, 1.0f)));
    b.SetMax(Vector3(5.0f, 1.0f, 1.0f)); // keeps min
    EXPECT_TRUE(b.min().Equals(Vector3(-1.0f, -1.0f, -1.0f)));
    EXPECT_TRUE(b.max().Equals(Vector3(5.0f, 1.0f, 1.0f)));
}

TEST(Bounds, EncapsulateAndExpandGrowTheBox) {
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3(1.0f, -2.0f, 3.0f));
    EXPECT_TRUE(b.min().Equals(Vector3(0.0f, -2.0f, 0.0f)));
    EXPECT_TRUE(b.max().Equals(Vector3(1.0f, 0.0f, 3.0f)));
    // The added box spans x 4 to 6 and y and z -1 to 1, so max x, max y and min z move while the
    // other three limits stay.
    b.Encapsulate(Bounds(Vector3(5.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(b.min().Equals(Vector3(0.0f, -2.0f, -1.0f)));
    EXPECT_TRUE(b.max().Equals(Vector3(6.0f, 1.0f, 3.0f)));
    Bounds c(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    // The amount is added to the whole size, so each face moves out by half of it: 2 becomes 4,
    // not 6.
    c.Expand(2.0f);
    EXPECT_TRUE(c.size().Equals(Vector3(4.0f, 4.0f, 4.0f)));
    c.Expand(Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(c.size().Equals(Vector3(4.0f, 6.0f, 4.0f)));
}

TEST(Bounds, ContainsAndIntersectsIncludeTheFaces) {
    const Bounds unit(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(unit.Contains(Vector3(1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(unit.Contains(Vector3(0.0f, -1.0f, 0.5f)));
    EXPECT_FALSE(unit.Contains(Vector3(1.0001f, 0.0f, 0.0f)));
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f)))); // touching
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(0.9f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));
    // The centres are 2.1 apart, more than the two extents of 1 together. One separated axis is
    // enough for a miss, as the next check shows on z.
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(2.1f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(0.0f, 0.0f, 3.0f), Vector3(2.0f, 2.0f, 2.0f))));
}

TEST(Bounds, ClosestPointClampsIntoTheBox) {
    const Bounds unit(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    // Each axis is clamped on its own: 5 becomes 1, 0.5 stays and -3 becomes -1.
    EXPECT_TRUE(unit.ClosestPoint(Vector3(5.0f, 0.5f, -3.0f)).Equals(Vector3(1.0f, 0.5f, -1.0f)));
    EXPECT_TRUE(unit.ClosestPoint(Vector3(0.2f, 0.3f, 0.4f)).Equals(Vector3(0.2f, 0.3f, 0.4f)));
    // The point lies 3 beyond the x face and 4 beyond the y face.
    EXPECT_FLOAT_EQ(unit.SqrDistance(Vector3(4.0f, 5.0f, 0.0f)), 9.0f + 16.0f);
    EXPECT_EQ(unit.SqrDistance(Vector3::zero()), 0.0f);
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    const Bounds unit(Vector3::zero(), Vector3(2.0f, 2.0f, 2.0f));
    struct Row {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal ray enters at (-1, -1, 0), the square root of 2 away from its start. From
    // inside, the entry lies behind the origin and the distance is negative, so a caller must not
    // take a hit to mean a positive distance. Without a direction, a hit depends on whether the
    // origin is inside.
    const Row rows[] = {
        {"straight on", Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3::right()), true, 4.0f},
        {"direction length does not matter", Ray(Vector3(0.0f, 0.0f, -3.0f), Vector3::forward() * 10.0f), true, 2.0f},
        {"diagonal", Ray(Vector3(-2.0f, -2.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f)), true, 1.4142135f},
        {"from inside leaves ahead", Ray(Vector3::zero(), Vector3::up()), true, -1.0f},
        {"pointing away", Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3::left()), false, 0.0f},
        {"passing beside", Ray(Vector3(-5.0f, 2.0f, 0.0f), Vector3::right()), false, 0.0f},
        {"parallel inside a slab", Ray(Vector3(-5.0f, 0.5f, 0.5f), Vector3::right()), true, 4.0f},
        {"grazing a face", Ray(Vector3(-5.0f, 1.0f, 0.0f), Vector3::right()), true, 4.0f},
        {"no direction, outside", Ray(Vector3(5.0f, 0.0f, 0.0f), Vector3::zero()), false, 0.0f},
        {"no direction, inside", Ray(Vector3::zero(), Vector3::zero()), true, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An unlikely start value, so a hit that fails to write the distance cannot pass by
        // chance.
        float distance = 123.0f;
        EXPECT_EQ(unit.IntersectRay(row.ray, distance), row.hit);
        EXPECT_EQ(unit.IntersectRay(row.ray), row.hit);
        // The distance after a miss is left unchecked, so nothing here promises a value for it.
        if (row.hit) {
            EXPECT_NEAR(distance, row.distance, 1e-5f);
        }
    }
}

TEST(Bounds, EqualityIsApproximate) {
    const Bounds b(Vector3::one(), Vector3::one());
    // The operators allow for rounding error, while Equals compares exactly and sees the last
    // digits of z.
    EXPECT_TRUE(b == Bounds(Vector3(1.0f, 1.0f, 1.000001f), Vector3::one()));
    EXPECT_FALSE(b.Equals(Bounds(Vector3(1.0f, 1.0f, 1.000001f), Vector3::one())));
    EXPECT_TRUE(b != Bounds(Vector3::one(), Vector3(1.0f, 1.0f, 1.1f)));
}

TEST(Ray, DirectionIsNormalised) {
    Ray ray(Vector3(1.0f, 2.0f, 3.0f), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_TRUE(ray.direction().Equals(Vector3::forward()));
    // Two units along the normalised direction take z from 3 to 5; with the length of 5 kept it
    // would be 13.
    EXPECT_TRUE(ray.GetPoint(2.0f).Equals(Vector3(1.0f, 2.0f, 5.0f)));
    ray.SetDirection(Vector3(0.0f, -3.0f, 0.0f));
    EXPECT_TRUE(ray.direction().Equals(Vector3::down()));
    ray.SetDirection(Vector3(1e-6f, 0.0f, 0.0f)); // too short to have a direction
    EXPECT_TRUE(ray.direction().Equals(Vector3::zero()));
    ray.SetOrigin(Vector3::zero());
    // With a zero direction, every distance gives back the origin.
    EXPECT_TRUE(ray.GetPoint(5.0f).Equals(Vector3::zero()));
}

TEST(Bounds, ToStringOfBoundsAndRay) {
    EXPECT_EQ(Bounds(Vector3::zero(), Vector3(2.0f, 4.0f, 6.0f)).ToString(),
              "Center: (0.00, 0.00, 0.00), Extents: (1.00, 2.00, 3.00)");
    EXPECT_EQ(Ray(Vector3::one(), Vector3::up()).ToString(), "Origin: (1.00, 1.00, 1.00), Dir: (0.00, 1.00, 0.00)");
}

} // namespace
