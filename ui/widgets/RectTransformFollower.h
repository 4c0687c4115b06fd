#pragma once
// Glides one rect transform onto another (or onto a fixed screen rectangle) every frame: each edge
// closes the fraction 1 - smoothing^(frame time) of its distance, after the centre has been swung
// sideways by `displacement` times the distance left across the other axis.

#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI

namespace Kestrune::Ui {

/// Moves `rectTransform` toward its target each frame (see the top of this header).
class RectTransformFollower : public Engine::Behaviour {
    ENGINE_COMPONENT(RectTransformFollower, Engine::Behaviour)

public:
    /// The canvas of both rectangles.
    Engine::Ref<Engine::UI::Canvas> canvas;
    /// The rectangle moved.
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    /// The rectangle followed; none: `rectangle` is followed.
    Engine::Ref<Engine::UI::RectTransform> followTransform;
    /// The fraction of the distance left after one second.
    float smoothing = 0.01f;
    /// The strength of the sideways swing.
    float displacement = 0.0f;
    /// The screen rectangle followed without a follow transform.
    Engine::Rect rectangle;

    /// One step of `deltaTime` seconds; nothing without a rectangle to move.
    void Follow(float deltaTime);

protected:
    void FrameStep() override;

private:
    static void Reflect(Engine::TypeBuilder<RectTransformFollower>& builder);
};

} // namespace Kestrune::Ui
