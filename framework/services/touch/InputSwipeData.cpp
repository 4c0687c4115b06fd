/*
 * Sorts a swipe into one of four directions, from a fixed value or from the first two sampled
 * positions. Later samples have no influence on the result.
 */
#include "framework/services/touch/InputSwipeData.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"

namespace Kestrune {

// Holds an empty list rather than no list, so touchPositions() is not null and samples can be
// added.
InputSwipeData::InputSwipeData() : touchPositions_(std::vector<Engine::Vector2>()) {}

InputSwipeData::InputSwipeData(Direction direction) : definedDiration(direction) {}

InputSwipeData::Direction InputSwipeData::SwipeDirection() const {
    if (definedDiration != Direction::Unknown) return definedDiration;
    if (!touchPositions_ || touchPositions_->size() < 2)
        throw Engine::ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    const Engine::Vector2 direction = ((*touchPositions_)[1] - (*touchPositions_)[0]).normalized();
    const Engine::Vector2 axis = Engine::Vector2::right();
    // The unsigned angle to the x axis; a zero-length move reads as 0 degrees.
    const float lengths = std::sqrt(direction.sqrMagnitude() * axis.sqrMagnitude());
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        // Rounding can push the cosine just past 1, where acos gives NaN; both comparisons below
        // would then fail and read as Left.
        const float cosine = std::clamp(Engine::Vector2::Dot(direction, axis) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * 57.29578f;
    }
    // A move of (10, 30) is about 72 degrees off the axis with positive y: Up. Exactly 45 counts
    // as vertical, exactly 135 as Left.
    if (angle < 45.0f) return Direction::Right;
    if (angle < 135.0f) return direction.y > 0.0f ? Direction::Up : Direction::Down;
    return Direction::Left;
}

} // namespace Kestrune
