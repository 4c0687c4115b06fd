/*
 * Pins down a rectangle described by a position and a size, with the far edges following from the
 * two. A width or height may be negative, and the edges then stay in the order given instead of
 * being swapped. Containment and overlap find nothing in a rectangle of negative width unless the
 * caller allows inversion.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(Rect, EdgesFollowPositionAndSize) {
    const Rect r(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.yMin(), 2.0f);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_EQ(r.yMax(), 6.0f);
    EXPECT_TRUE(r.center().Equals(Vector2(2.5f, 4.0f)));
    EXPECT_TRUE(r.min().Equals(Vector2(1.0f, 2.0f)));
    EXPECT_TRUE(r.max().Equals(Vector2(4.0f, 6.0f)));
    EXPECT_TRUE(r.size().Equals(Vector2(3.0f, 4.0f)));
    EXPECT_TRUE(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 6.0f) == r);
    EXPECT_TRUE(Rect(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)) == r);
}

TEST(Rect, EdgesAreNeverReordered) {
    Rect r(0.0f, 0.0f, 2.0f, 2.0f);
    r.SetXMin(5.0f); // beyond xMax: the width turns negative, xMax stays
    EXPECT_EQ(r.xMin(), 5.0f);
    EXPECT_EQ(r.xMax(), 2.0f);
    EXPECT_EQ(r.width(), -3.0f);

    // The height becomes yMax - yMin = -1 - 0.
    r.SetYMax(-1.0f); // below yMin
    EXPECT_EQ(r.yMin(), 0.0f);
    EXPECT_EQ(r.yMax(), -1.0f);
    EXPECT_EQ(r.height(), -1.0f);

    const Rect inverted = Rect::MinMaxRect(3.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(inverted.width(), -2.0f);
    EXPECT_EQ(inverted.xMin(), 3.0f);
    EXPECT_EQ(inverted.xMax(), 1.0f);

    // Rebuilding from the edges of a negative-width rectangle gives it back unchanged.
    const Rect negative(0.0f, 0.0f, -2.0f, 1.0f);
    EXPECT_TRUE(Rect::MinMaxRect(negative.xMin(), negative.yMin(), negative.xMax(), negative.yMax()) == negative);
}

TEST(Rect, SettersKeepWhatTheyPromise) {
    Rect r(0.0f, 0.0f, 4.0f, 2.0f);
    // Half the size is taken off the centre: (10 - 2, 10 - 1) = (8, 9).
    r.SetCenter(Vector2(10.0f, 10.0f));
    EXPECT_TRUE(r == Rect(8.0f, 9.0f, 4.0f, 2.0f));
    // The far corner is at (12, 11), which becomes the new size once min is the origin.
    r.SetMin(Vector2(0.0f, 0.0f)); // keeps max
    EXPECT_TRUE(r == Rect(0.0f, 0.0f, 12.0f, 11.0f));
    r.SetMax(Vector2(1.0f, 1.0f)); // keeps min
    EXPECT_TRUE(r == Rect(0.0f, 0.0f, 1.0f, 1.0f));
    r.SetX(5.0f); // moves, keeps width
    EXPECT_EQ(r.xMax(), 6.0f);
    r.SetPosition(Vector2(-1.0f, -1.0f));
    r.SetSize(Vector2(2.0f, 3.0f));
    EXPECT_TRUE(r == Rect(-1.0f, -1.0f, 2.0f, 3.0f));
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
    const Rect r(0.0f, 0.0f, 2.0f, 1.0f);
    struct Row {
        Vector2 point;
        bool expected;
    };
    // Half-open edges let adjacent rectangles share a border without both claiming a point on it.
    // The corner (0, 0) is inside, x = 2 and y = 1 are not.
    const Row rows[] = {
        {{0.0f, 0.0f}, true}, {{1.0f, 0.5f}, true},   {{2.0f, 0.5f}, false},
        {{1.0f, 1.0f}, false}, {{-0.1f, 0.5f}, false}, {{1.999f, 0.999f}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point.ToString());
        EXPECT_EQ(r.Contains(row.point), row.expected);
        // The z of 9 must not affect the answer.
        EXPECT_EQ(r.Contains(Vector3(row.point.x, row.point.y, 9.0f)), row.expected);
    }
    // A negative width contains nothing unless inversion is allowed.
    const Rect inverted(2.0f, 0.0f, -2.0f, 1.0f);
    // xMin is 2 and xMax is 0, so no x can satisfy both bounds; with inversion allowed the span is
    // 0..2 and x = 1 lies in it.
    EXPECT_FALSE(inverted.Contains(Vector2(1.0f, 0.5f)));
    EXPECT_TRUE(inverted.Contains(Vector3(1.0f, 0.5f, 0.0f), true));
    EXPECT_FALSE(inverted.Contains(Vector3(1.0f, 0.5f, 0.0f), false));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect a(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_TRUE(a.Overlaps(Rect(0.5f, 0.5f, 1.0f, 1.0f)));
    EXPECT_FALSE(a.Overlaps(Rect(1.0f, 0.0f, 1.0f, 1.0f))); // touching edges
    EXPECT_FALSE(a.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));
    const Rect inverted(1.5f, 0.0f, -1.0f, 1.0f); // covers x 0.5..1.5 when mirrored
    // Unmirrored, its xMin of 1.5 lies past the xMax of 1 of the other.
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
    // Either side may be the inverted one.
    EXPECT_TRUE(inverted.Overlaps(a, true));
}

TEST(Rect, EqualityIsExact) {
    EXPECT_TRUE(Rect(0.0f, 0.0f, 1.0f, 1.0f) == Rect(0.0f, 0.0f, 1.0f, 1.0f));
    // The literal is the next float after 1, so one step of difference is enough.
    EXPECT_FALSE(Rect(0.0f, 0.0f, 1.0f, 1.0f) == Rect(0.0f, 0.0f, 1.0f, 1.0000001f));
    EXPECT_TRUE(Rect::zero() == Rect());
}

TEST(Rect, ToStringNamesTheFields) {
    EXPECT_EQ(Rect(1.0f, 2.0f, 3.5f, -4.0f).ToString(), "(x:1.00, y:2.00, width:3.50, height:-4.00)");
    EXPECT_EQ(Rect(1.0f, 2.0f, 3.5f, -4.0f).ToString("F0"), "(x:1, y:2, width:4, height:-4)");
}

} // namespace
