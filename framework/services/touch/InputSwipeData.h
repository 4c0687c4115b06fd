#pragma once
// A single-touch swipe: the positions sampled while the touch moved early in its life and the time
// since it began. The touch manager records the position at began first and the first moved
// position second; the direction comes from those two.

#include <optional>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"

namespace Kestrune {

/// A single-touch swipe (see the top of this header).
class InputSwipeData : public Engine::Reflected {
    ENGINE_REFLECTED(InputSwipeData, Engine::Reflected)

public:
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3, Unknown = 4 };

    /// The longest touch, in seconds, that still counts as a swipe.
    static constexpr float SwipeDuration = 0.3f;
    /// The distance in pixels between the first two samples beyond which a touch is a swipe.
    static constexpr float SwipeDistance = 15.0f;

    /// An empty sample list, timer 0, no fixed direction.
    InputSwipeData();
    /// A swipe with a fixed direction and no sample list.
    explicit InputSwipeData(Direction direction);

    /// The samples; null for a swipe made with a fixed direction.
    std::vector<Engine::Vector2>* touchPositions() { return touchPositions_ ? &*touchPositions_ : nullptr; }
    const std::vector<Engine::Vector2>* touchPositions() const { return touchPositions_ ? &*touchPositions_ : nullptr; }

    /// The fixed direction, else the one of the first two samples. ArgumentOutOfRangeException
    /// ("index") with fewer than two samples.
    Direction SwipeDirection() const;

    /// Seconds since the touch began.
    float swipeTimer = 0.0f;
    Direction definedDiration = Direction::Unknown;

private:
    std::optional<std::vector<Engine::Vector2>> touchPositions_;
};

} // namespace Kestrune
