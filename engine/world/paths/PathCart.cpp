/*
 * Moves a cart along a spline path and copies the path's pose to the cart's transform. Setters and
 * frame steps both update position_ and then call Place, which does nothing while the cart is
 * inactive or has no path.
 */
#include "engine/world/paths/PathCart.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/world/paths/SplinePath.h"

namespace Engine {

void PathCart::SetPath(const Ref<SplinePath>& path) {
    path_ = path;
    // Without a path the position stays as given and is clamped once a path arrives: 7 becomes 3
    // on a path ending at 3.
    if (SplinePath* p = path_.TryGet()) position_ = p->ClampPosition(position_);
    Place();
}

void PathCart::SetPosition(float position) {
    if (!std::isfinite(position)) throw ArgumentOutOfRangeException("position", "The path position must be a finite number.");
    SplinePath* p = path_.TryGet();
    position_ = p != nullptr ? p->ClampPosition(position) : position;
    Place();
}

void PathCart::SetSpeed(float speed) {
    if (!std::isfinite(speed)) throw ArgumentOutOfRangeException("speed", "The cart speed must be a finite number.");
    speed_ = speed;
}

bool PathCart::IsAtEnd() const {
    const SplinePath* p = path_.TryGet();
    if (p == nullptr) return false;
    return speed_ < 0 ? position_ <= p->MinPosition() : position_ >= p->MaxPosition();
}

void PathCart::EnableStep() {
    Behaviour::EnableStep();
    // Catches up with path or position changes made while disabled, which Place ignored.
    Place();
}

void PathCart::FrameStep() {
    SplinePath* p = path_.TryGet();
    if (p == nullptr) return;
    const float before = position_;
    position_ = p->ClampPosition(position_ + speed_ * Time::deltaTime());
    Place();
    // The strict test on `before` limits the event to the step of arrival. With the end at 3, a
    // step from 2.9 to 3 raises it; the next starts at 3 and does not.
    const bool arrived = (speed_ > 0 && before < p->MaxPosition() && position_ >= p->MaxPosition()) ||
                         (speed_ < 0 && before > p->MinPosition() && position_ <= p->MinPosition());
    // The handlers may destroy the cart's object: nothing of the cart is touched after the raise.
    if (arrived) reachedEnd_.Raise(Ref<PathCart>(this));
}

void PathCart::Place() {
    if (!isActiveAndEnabled()) return;
    const SplinePath* p = path_.TryGet();
    if (p == nullptr) return;
    transform()->SetPositionAndRotation(p->EvaluatePosition(position_), p->EvaluateOrientation(position_));
}

} // namespace Engine
