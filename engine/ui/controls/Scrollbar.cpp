/*
 * Turns pointer input into a value in 0..1 and shows that value by moving the handle's anchors
 * within its parent. Drags and track presses both end in SetValue, and so in Set, which stores the
 * raw value, redraws through UpdateVisuals and then raises the event. Input is measured against
 * the handle's container, so without one the pointer handlers change no value. A press leaves its
 * position, camera and frame behind for FrameStep to repeat the step, until release, disabling or
 * the start of a drag clears the flag.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/controls/PointerGeometry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/world/camera/Camera.h"

namespace Engine::UI {

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& builder) {
    builder.Field("m_HandleRect", &Scrollbar::m_HandleRect).Stored();
    builder.Field("m_Direction", &Scrollbar::m_Direction).Stored();
    builder.Field("m_Value", &Scrollbar::m_Value).Stored();
    builder.Field("m_Size", &Scrollbar::m_Size).Stored();
    builder.Field("m_NumberOfSteps", &Scrollbar::m_NumberOfSteps).Stored();
    builder.Field("m_OnValueChanged", &Scrollbar::m_OnValueChanged).Stored();
    builder.Method("SetValue", &Scrollbar::SetValue);
}

// Snaps on reading, so m_Value keeps the unsnapped number and a later change of the step count
// snaps from it afresh. With 5 steps there are 4 intervals: 0.3 * 4 = 1.2 rounds to 1 and reads as
// 0.25.
float Scrollbar::value() const {
    float result = Mathf::Clamp01(m_Value);
    if (m_NumberOfSteps > 1) {
        const float steps = static_cast<float>(m_NumberOfSteps - 1);
        result = std::round(result * steps) / steps;
    }
    return result;
}

// Compares snapped values, so a raw change within the same step is stored without a redraw or an
// event. The handle is already in place when listeners run.
void Scrollbar::Set(float input, bool sendCallback) {
    if (std::isnan(input)) throw ArgumentException("The scrollbar value must be a number.", "value");
    const float before = value();
    m_Value = Mathf::Clamp01(input);
    const float now = value();
    if (before == now) return;
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(now);
}

void Scrollbar::SetSize(float value) {
    if (std::isnan(value)) throw ArgumentException("The scrollbar size must be a number.", "value");
    const float size = Mathf::Clamp01(value);
    if (size == m_Size) return;
    m_Size = size;
    UpdateVisuals();
}

// A different step count can move the snapped value although m_Value stays the same, so the event
// is raised here too.
void Scrollbar::SetNumberOfSteps(std::int32_t value) {
    if (value < 0) throw ArgumentOutOfRangeException("numberOfSteps", "The number of steps must be 0 or more.");
    if (value == m_NumberOfSteps) return;
    const float before = this->value();
    m_NumberOfSteps = value;
    UpdateVisuals();
    if (this->value() != before) m_OnValueChanged.Invoke(this->value());
}

void Scrollbar::SetHandleRect(const Ref<RectTransform>& value) {
    m_HandleRect = value;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value) {
    m_Direction = value;
    UpdateVisuals();
}

// A non-null result also means m_HandleRect is set; OnBeginDrag and UpdateDrag rely on that when
// they dereference it.
RectTransform* Scrollbar::HandleContainer() const {
    if (!m_HandleRect) return nullptr;
    return dynamic_cast<RectTransform*>(m_HandleRect->parent().TryGet());
}

void Scrollbar::UpdateVisuals() {
    if (!m_HandleRect) return;
    Vector2 anchorMin(0.0f, 0.0f);
    Vector2 anchorMax(1.0f, 1.0f);
    // Value 0.25 with size 0.2 gives 0.25 * 0.8 = 0.2, so the handle spans 0.2 to 0.4, or 0.6 to
    // 0.8 when reversed.
    const float movement = value() * (1.0f - m_Size);
    if (reverseValue()) {
        anchorMin[axis()] = 1.0f - movement - m_Size;
        anchorMax[axis()] = 1.0f - movement;
    } else {
        anchorMin[axis()] = movement;
        anchorMax[axis()] = movement + m_Size;
    }
    m_HandleRect->SetAnchorMin(anchorMin);
    m_HandleRect->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // A drag takes over from the press, otherwise FrameStep would keep stepping towards the
    // pressed point.
    pointerDownOnTrack_ = false;
    if (!MayDrag(eventData) || HandleContainer() == nullptr) return;
    // Stays zero when the press missed the handle, which then centres on the pointer.
    offset_ = Vector2();
    const Ref<Camera> camera = PointerGeometry::PressEventCamera(eventData);
    Vector2 local;
    if (PointerGeometry::RectangleContainsScreenPoint(*m_HandleRect, eventData.pressPosition, camera) &&
        PointerGeometry::ScreenPointToLocalPointInRectangle(*m_HandleRect, eventData.pressPosition, camera, local))
        offset_ = local - m_HandleRect->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* container = HandleContainer();
    if (container == nullptr) return;
    Vector2 cursor;
    if (!PointerGeometry::ScreenPointToLocalPointInRectangle(*container, eventData.position, PointerGeometry::PressEventCamera(eventData), cursor))
        return;
    const Rect area = container->rect();
    // Where the handle's lower-left corner would be, from the container's lower-left corner.
    const Vector2 handleCentre = cursor - offset_ - area.position();
    const Vector2 handleSpan = m_HandleRect->rect().size();
    const Vector2 handleCorner = handleCentre - handleSpan * 0.5f;
    const float room = area.size()[axis()] * (1.0f - m_Size);
    // A handle of size 1 has no room to move, and the division below needs a positive one.
    if (room <= 0.0f) return;
    // In a container 100 long with size 0.2 the room is 80, so a corner at 40 gives 0.5. Beyond
    // either end the value stays at 0 or 1.
    const float along = Mathf::Clamp01(handleCorner[axis()] / room);
    SetValue(reverseValue() ? 1.0f - along : along);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!MayDrag(eventData)) return;
    pointerDownOnTrack_ = true;
    pressScreenPosition_ = eventData.position;
    pressCamera_ = PointerGeometry::PressEventCamera(eventData);
    pressFrame_ = Time::frameCount();
    StepTowardsPointer();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    pointerDownOnTrack_ = false;
}

void Scrollbar::StepTowardsPointer() {
    RectTransform* container = HandleContainer();
    if (container == nullptr || !m_HandleRect) return;
    // Ends the stepping once the handle covers the pressed point. Unsnapped, a step at size 0.2
    // shifts the anchors by 0.2 * 0.8 = 0.16, less than the handle's 0.2 span.
    if (PointerGeometry::RectangleContainsScreenPoint(*m_HandleRect, pressScreenPosition_, pressCamera_)) return;
    Vector2 local;
    if (!PointerGeometry::ScreenPointToLocalPointInRectangle(*m_HandleRect, pressScreenPosition_, pressCamera_, local)) return;
    // Below the handle's lower edge (on the axis) is towards a smaller position along the track.
    const bool below = local[axis()] < m_HandleRect->rect().position()[axis()];
    const bool towardsLess = below != reverseValue();
    SetValue(towardsLess ? value() - m_Size : value() + m_Size);
}

void Scrollbar::EnableStep() {
    Selectable::EnableStep();
    // Stored fields do not pass through the setters, so their ranges are restored here, without an
    // event.
    m_Value = Mathf::Clamp01(m_Value);
    m_Size = Mathf::Clamp01(m_Size);
    UpdateVisuals();
}

void Scrollbar::DisableStep() {
    pointerDownOnTrack_ = false;
    Selectable::DisableStep();
}

void Scrollbar::FrameStep() {
    Selectable::FrameStep();
    // The press has already stepped once; every later frame of the hold steps again.
    if (!pointerDownOnTrack_ || !isPointerDown()) {
        pointerDownOnTrack_ = false;
        return;
    }
    if (Time::frameCount() != pressFrame_) StepTowardsPointer();
}

void Scrollbar::OnAfterDeserialise() { m_OnValueChanged.ResolveCalls(sceneObject(), "m_OnValueChanged"); }

} // namespace Engine::UI
