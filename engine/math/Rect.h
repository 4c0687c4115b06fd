#pragma once
// Axis-aligned rectangle of floats: position (x, y) and size (width, height), with xMin = x and
// xMax = x + width. Edges are never reordered: moving xMin past xMax leaves a negative width, and
// reading the edges of such a rectangle gives xMax < xMin. `==` is exact.

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

template <typename>
class TypeBuilder;

/// A 2D rectangle (screen areas, UV areas).
class Rect {
public:
    /// Its stored members, for the type registry.
    static void Reflect(TypeBuilder<Rect>& builder);
    constexpr Rect() = default;
    /// The rectangle at (x, y) of the given size.
    constexpr Rect(float x, float y, float width, float height) : x_(x), y_(y), width_(width), height_(height) {}
    /// The rectangle at position of the given size.
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x_(position.x), y_(position.y), width_(size.x), height_(size.y) {}

    /// (0, 0, 0, 0).
    static constexpr Rect zero() { return {}; }
    /// The rectangle from its four edges (width = xmax - xmin, height = ymax - ymin).
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    /// Sets position and size.
    void Set(float x, float y, float width, float height) {
        x_ = x;
        y_ = y;
        width_ = width;
        height_ = height;
    }

    /// Left edge (the position's x).
    constexpr float x() const { return x_; }
    /// Moves the rectangle horizontally, keeping its width.
    void SetX(float value) { x_ = value; }
    /// Bottom edge (the position's y).
    constexpr float y() const { return y_; }
    /// Moves the rectangle vertically, keeping its height.
    void SetY(float value) { y_ = value; }
    /// Width (negative when xMax lies left of xMin).
    constexpr float width() const { return width_; }
    /// Sets the width, keeping xMin.
    void SetWidth(float value) { width_ = value; }
    /// Height (negative when yMax lies below yMin).
    constexpr float height() const { return height_; }
    /// Sets the height, keeping yMin.
    void SetHeight(float value) { height_ = value; }

    /// (x, y).
    constexpr Vector2 position() const { return {x_, y_}; }
    /// Moves the rectangle, keeping its size.
    void SetPosition(const Vector2& value) {
        x_ = value.x;
        y_ = value.y;
    }
    /// (width, height).
    constexpr Vector2 size() const { return {width_, height_}; }
    /// Sets the size, keeping the position.
    void SetSize(const Vector2& value) {
        width_ = value.x;
        height_ = value.y;
    }
    /// The centre point.
    constexpr Vector2 center() const { return {x_ + width_ / 2.0f, y_ + height_ / 2.0f}; }
    /// Moves the rectangle so that its centre is value, keeping its size.
    void SetCenter(const Vector2& value) {
        x_ = value.x - width_ / 2.0f;
        y_ = value.y - height_ / 2.0f;
    }

    /// x.
    constexpr float xMin() const { return x_; }
    /// Moves the left edge, keeping xMax (the width may become negative).
    void SetXMin(float value) {
        const float oldXMax = xMax();
        x_ = value;
        width_ = oldXMax - x_;
    }
    /// y.
    constexpr float yMin() const { return y_; }
    /// Moves the bottom edge, keeping yMax (the height may become negative).
    void SetYMin(float value) {
        const float oldYMax = yMax();
        y_ = value;
        height_ = oldYMax - y_;
    }
    /// x + width.
    constexpr float xMax() const { return width_ + x_; }
    /// Moves the right edge, keeping xMin (the width may become negative).
    void SetXMax(float value) { width_ = value - x_; }
    /// y + height.
    constexpr float yMax() const { return height_ + y_; }
    /// Moves the top edge, keeping yMin (the height may become negative).
    void SetYMax(float value) { height_ = value - y_; }
    /// (xMin, yMin).
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    /// Moves the left and bottom edges, keeping xMax and yMax.
    void SetMin(const Vector2& value) {
        SetXMin(value.x);
        SetYMin(value.y);
    }
    /// (xMax, yMax).
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    /// Moves the right and top edges, keeping xMin and yMin.
    void SetMax(const Vector2& value) {
        SetXMax(value.x);
        SetYMax(value.y);
    }

    /// Whether xMin <= point.x < xMax and yMin <= point.y < yMax (never for a negative size).
    bool Contains(const Vector2& point) const;
    /// Contains for the x and y of a 3D point.
    bool Contains(const Vector3& point) const;
    /// Contains; with allowInverse, a negative width or height counts as its mirrored rectangle.
    bool Contains(const Vector3& point, bool allowInverse) const;
    /// Whether the interiors of the two rectangles share a point (edges that only touch do not).
    bool Overlaps(const Rect& other) const;
    /// Overlaps; with allowInverse, negative sizes are taken as their mirrored rectangles.
    bool Overlaps(const Rect& other, bool allowInverse) const;

    /// Exact comparison (NaN equals NaN).
    bool Equals(const Rect& other) const;

    /// "(x:x, y:y, width:w, height:h)" with the numbers in "F2".
    std::string ToString() const;
    /// The same form with the numbers in the given number format.
    std::string ToString(std::string_view format) const;

private:
    float x_ = 0.0f;
    float y_ = 0.0f;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

/// Exact comparison of position and size.
constexpr bool operator==(const Rect& lhs, const Rect& rhs) {
    return lhs.x() == rhs.x() && lhs.y() == rhs.y() && lhs.width() == rhs.width() && lhs.height() == rhs.height();
}
constexpr bool operator!=(const Rect& lhs, const Rect& rhs) { return !(lhs == rhs); }

} // namespace Engine
