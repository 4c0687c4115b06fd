#pragma once
// One touch of one frame as the platform reports it. Positions are screen pixels with y growing
// upward; deltaPosition is the move since the previous frame and deltaTime the frame's unscaled
// time when the touch changed in it (0 otherwise). A screen without pressure or radius sensing
// reports pressure 1 of 1 and radius 0; a finger's altitude angle is a right angle.

#include <numbers>

#include "engine/input/TouchPhase.h"
#include "engine/input/TouchType.h"
#include "engine/math/Vector2.h"

namespace Engine {

template <typename T>
class TypeBuilder;

/// One touch of one frame (see the top of this header).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// The position where the touch began.
    Vector2 rawPosition;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;
    float maximumPossiblePressure = 1.0f;
    float radius = 0.0f;
    float radiusVariance = 0.0f;
    float altitudeAngle = std::numbers::pi_v<float> / 2.0f;
    float azimuthAngle = 0.0f;
    TouchType type = TouchType::Direct;

    static void Reflect(TypeBuilder<Touch>& builder);
};

} // namespace Engine
