#pragma once
// The state of one pointer (a finger, or one mouse button) that the input module keeps between
// frames and passes to the handlers: where it is and was pressed, what it entered, pressed and drags.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace Engine::UI {

/// The state of one pointer (see the top of this header).
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

    /// Mouse pointers: -1 left, -2 right, -3 middle; touches: their finger id.
    static constexpr std::int32_t kMouseLeftId = -1;
    static constexpr std::int32_t kMouseRightId = -2;
    static constexpr std::int32_t kMouseMiddleId = -3;

    std::int32_t pointerId = kMouseLeftId;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    float clickTime = 0.0f;
    std::int32_t clickCount = 0;
    bool useDragThreshold = true;
    bool dragging = false;
    bool eligibleForClick = false;
    InputButton button = InputButton::Left;

    /// The object the pointer is over (the nearest enter handler's object).
    Ref<SceneObject> pointerEnter;
    /// The object that took the press (its down or click handler), and the raw object hit at the press.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects the pointer is inside, from the entered one up.
    std::vector<Ref<SceneObject>> hovered;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
};

} // namespace Engine::UI
