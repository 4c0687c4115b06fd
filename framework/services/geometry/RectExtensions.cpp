/*
 * Computes the four edges of a result from the edges of its inputs and builds the rectangle with
 * MinMaxRect. No function changes its inputs; Intersect answers through its out parameter as well.
 */
#include "framework/services/geometry/RectExtensions.h"

namespace Kestrune {

namespace {

constexpr float Smaller(float a, float b) { return a < b ? a : b; }
constexpr float Larger(float a, float b) { return a > b ? a : b; }

} // namespace

Engine::Rect RectExtensions::NonInverted(const Engine::Rect& rectangle) {
    return Engine::Rect::MinMaxRect(rectangle.xMin(), rectangle.yMin(), rectangle.xMax(), rectangle.yMax());
}

Engine::Rect RectExtensions::Union(const Engine::Rect& rectangle, const Engine::Rect& otherRectangle) {
    // The gap between separate rectangles is taken in: x ranges 0..2 and 5..6 give 0..6.
    return Engine::Rect::MinMaxRect(Smaller(rectangle.xMin(), otherRectangle.xMin()), Smaller(rectangle.yMin(), otherRectangle.yMin()),
                                    Larger(rectangle.xMax(), otherRectangle.xMax()), Larger(rectangle.yMax(), otherRectangle.yMax()));
}

bool RectExtensions::Intersect(const Engine::Rect& rectangle, const Engine::Rect& otherRectangle, Engine::Rect& intersection) {
    // The overlap starts at the later minimum and ends at the earlier maximum: 0..4 and 3..6 give
    // 3..4, while 0..2 and 5..6 give the inverted 5..2 and so false.
    intersection = Engine::Rect::MinMaxRect(Larger(rectangle.xMin(), otherRectangle.xMin()), Larger(rectangle.yMin(), otherRectangle.yMin()),
                                            Smaller(rectangle.xMax(), otherRectangle.xMax()),
                                            Smaller(rectangle.yMax(), otherRectangle.yMax()));
    return intersection.xMin() <= intersection.xMax() && intersection.yMin() <= intersection.yMax();
}

Engine::Rect RectExtensions::AddPoint(const Engine::Rect& rectangle, const Engine::Vector2& point) {
    return Engine::Rect::MinMaxRect(Smaller(rectangle.xMin(), point.x), Smaller(rectangle.yMin(), point.y), Larger(rectangle.xMax(), point.x),
                                    Larger(rectangle.yMax(), point.y));
}

Engine::Rect RectExtensions::Offset(const Engine::Rect& rectangle, const Engine::Vector2& offset) {
    // Both edges of an axis move by the same amount, which keeps the size.
    return Engine::Rect::MinMaxRect(rectangle.xMin() + offset.x, rectangle.yMin() + offset.y, rectangle.xMax() + offset.x,
                                    rectangle.yMax() + offset.y);
}

} // namespace Kestrune
