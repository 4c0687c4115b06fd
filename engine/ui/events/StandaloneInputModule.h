#pragma once
// The input module for touches and the mouse. Each frame it runs (as its event system's module):
//   1. Touches, when there are any (each finger its own pointer, by finger id), else the mouse (the
//      left, right and middle buttons as pointers -1, -2, -3 sharing one position).
//   2. Per pointer: a raycast of all raycasters at its position; a press sends down to the nearest
//      down handler up the hierarchy (pressed object: that, else the nearest click handler), clears
//      the selection when the press lands outside the selected object, and sends
//      initialize-potential-drag to the nearest drag handler; a release sends up to the pressed object,
//      click when the release lands on that same object's click handler and no drag began, drop to the
//      nearest drop handler under the pointer and end-drag to the dragged object. A moving pointer
//      sends exit and enter events, begin-drag once it is `pixelDragThreshold` pixels from its press
//      (the pressed object then gets up and no click), and drag while dragging. A scroll goes to the
//      nearest scroll handler. A finger that ends leaves every object it was over.
//   3. Submit (the submit key) and cancel (the cancel key, where the device's back key arrives) go to
//      the selected object; the back key also raises `backKeyPressed`.

#include <cstdint>
#include <map>

#include "engine/input/KeyCode.h"
#include "engine/lang/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/BaseInputModule.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {
struct Touch;
}

namespace Engine::UI {

/// The input module for touches and the mouse (see the top of this header).
class StandaloneInputModule : public BaseInputModule {
    ENGINE_COMPONENT(StandaloneInputModule, BaseInputModule)

public:
    StandaloneInputModule() = default;

    void Process() override;
    bool IsPointerOverGameObject(std::int32_t pointerId) const override;

    /// The pointer data kept for a pointer id (null when the pointer is not tracked).
    const PointerEventData* GetLastPointerEventData(std::int32_t pointerId) const;

    KeyCode submitKey() const { return m_SubmitKey; }
    void SetSubmitKey(KeyCode value) { m_SubmitKey = value; }
    KeyCode cancelKey() const { return m_CancelKey; }
    void SetCancelKey(KeyCode value) { m_CancelKey = value; }
    /// Seconds between two presses of one object that count as a double click.
    static constexpr float kDoubleClickTime = 0.3f;

    /// Raised when the back key goes down (after the cancel event).
    Event<>& backKeyPressed() { return backKeyPressed_; }

    /// The scroll of the mouse wheel in the next frame processed (the platform reports no wheel;
    /// a test or a device layer sets it). Cleared once processed.
    void SetScrollDelta(const Vector2& delta) { pendingScroll_ = delta; }

protected:
    void DisableStep() override;

private:
    PointerEventData& GetPointerData(std::int32_t id, bool& created);
    PointerEventData& TouchPointerData(const Touch& touch, bool& pressed, bool& released);
    void Raycast(PointerEventData& data);
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(const Ref<SceneObject>& currentOverGo, PointerEventData& data);
    void SendSubmitAndCancel();
    void ClearPointers();

    KeyCode m_SubmitKey = KeyCode::Return;
    KeyCode m_CancelKey = KeyCode::Escape;

    std::map<std::int32_t, PointerEventData> pointerData_;
    Vector2 pendingScroll_;
    bool mouseSeen_ = false;
    Event<> backKeyPressed_;
};

} // namespace Engine::UI
