#pragma once
// A cart that rides a path and carries its object along: every frame step, while enabled, it moves
// by `speed` path units per second of scaled time, clamped to the path's range, and puts its
// object at the path's position and orientation there (also at once when its path or position is
// set, or it is enabled). At the end it travels towards (the last position moving forward, the
// first moving backward) it stops and raises ReachedEnd once, in the frame step in which it gets
// there; its speed is kept, so a cart moved back along its path rides on.
//
//   {"class": "Engine.PathCart", "fields": {"path": {"ref": 3}, "position": 0, "speed": 1.2}}

#include "engine/lang/Event.h"
#include "engine/object/Behaviour.h"

namespace Engine {

class SplinePath;

/// A cart on a path (see the top of this header).
class PathCart : public Behaviour {
    ENGINE_COMPONENT(PathCart, Behaviour)
    static void Reflect(::Engine::TypeBuilder<PathCart>& builder);

public:
    PathCart() = default;

    /// The path ridden (empty: the cart stands and leaves its object alone).
    Ref<SplinePath> path() const { return path_; }
    /// Puts the cart on a path, its position clamped to the new path's range.
    void SetPath(const Ref<SplinePath>& path);
    /// The position in path units.
    float position() const { return position_; }
    /// Clamped to the path's range when there is a path. ArgumentOutOfRangeException when not finite.
    void SetPosition(float position);
    /// Path units per second (negative rides backward). ArgumentOutOfRangeException when not finite.
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    /// Whether the cart stands at the end of its path it travels towards (the last position when
    /// its speed is 0). False without a path.
    bool IsAtEnd() const;

    /// Raised with the cart in the frame step in which it reaches the end it travels towards.
    Event<Ref<PathCart>>& ReachedEnd() { return reachedEnd_; }

protected:
    void EnableStep() override;
    void FrameStep() override;

private:
    /// Puts the object at the current position (while active and enabled, on a live path).
    void Place();

    Ref<SplinePath> path_;
    float position_ = 0.0f;
    float speed_ = 0.0f;
    Event<Ref<PathCart>> reachedEnd_;
};

} // namespace Engine
