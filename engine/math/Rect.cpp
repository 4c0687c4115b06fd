/*
 * Tests points and other rectangles against a rectangle's edges, and formats it as text. A
 * negative width or height puts the min edge beyond the max edge; the overloads with allowInverse
 * accept such rectangles, Contains by mirroring its comparisons and Overlaps by comparing
 * reordered copies.
 */
#include "engine/math/Rect.h"

#include "engine/lang/Text.h"

namespace Engine {

namespace {
// The same area with non-negative width and height.
Rect OrderMinMax(Rect rect) {
    if (rect.xMin() > rect.xMax()) {
        // SetXMin replaces the old minimum, so it is saved first. Edges 5 and 2 become 2 and 5.
        const float temp = rect.xMin();
        rect.SetXMin(rect.xMax());
        rect.SetXMax(temp);
    }
    if (rect.yMin() > rect.yMax()) {
        const float temp = rect.yMin();
        rect.SetYMin(rect.yMax());
        rect.SetYMax(temp);
    }
    return rect;
}
} // namespace

bool Rect::Contains(const Vector2& point) const {
    // Min edges are inside and max edges outside, so a point on the border shared by two adjacent
    // rectangles belongs to one of them.
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // The min edge stays the included one when inverted: with xMin 5 and xMax 2, x = 5 passes and
    // x = 2 does not.
    const bool xAxis = (width_ < 0.0f && point.x <= xMin() && point.x > xMax()) ||
                       (width_ >= 0.0f && point.x >= xMin() && point.x < xMax());
    const bool yAxis = (height_ < 0.0f && point.y <= yMin() && point.y > yMax()) ||
                       (height_ >= 0.0f && point.y >= yMin() && point.y < yMax());
    return xAxis && yAxis;
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons mean that rectangles which only touch do not overlap.
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

bool Rect::Equals(const Rect& other) const {
    return Detail::FloatEquals(x_, other.x_) && Detail::FloatEquals(y_, other.y_) &&
           Detail::FloatEquals(width_, other.width_) && Detail::FloatEquals(height_, other.height_);
}

std::string Rect::ToString() const { return ToString("F2"); }

std::string Rect::ToString(std::string_view format) const {
    return "(x:" + Text::Format(x_, format) + ", y:" + Text::Format(y_, format) + ", width:" +
           Text::Format(width_, format) + ", height:" + Text::Format(height_, format) + ")";
}

} // namespace Engine
