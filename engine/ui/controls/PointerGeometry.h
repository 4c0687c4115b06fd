#pragma once
// Where a screen point falls in a rect transform: for an overlay canvas the point lies on the
// rectangle's plane at the screen position; with a camera it is where the camera's ray through the
// point meets the rectangle's plane. The controls use it to turn pointer positions into positions
// in their own rectangles.

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class PointerEventData;
struct RaycastResult;
class RectTransform;

/// Screen points in rect transforms (see the top of this header).
class PointerGeometry {
public:
    PointerGeometry() = delete;

    /// The point in the rectangle's local space; false when the camera's ray misses its plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint, const Ref<Camera>& camera,
                                                   Vector2& localPoint);
    /// Whether the point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Ref<Camera>& camera);
    /// The camera of the raycaster that saw the press (empty for an overlay canvas).
    static Ref<Camera> PressEventCamera(const PointerEventData& eventData);
    /// The camera of the raycaster that sees the pointer now (empty for an overlay canvas).
    static Ref<Camera> EnterEventCamera(const PointerEventData& eventData);
};

} // namespace Engine::UI
