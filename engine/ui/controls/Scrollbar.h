#pragma once
// A scrollbar: a handle that slides along its parent (the handle's container) and shows a value
// 0..1 and a size 0..1 (the handle's share of the container). The handle is placed by its anchors:
// along the direction's axis it spans `size` of the container at `value` of the remaining room, across
// it the whole container. With `numberOfSteps` over 1 the value snaps to that many evenly spaced
// steps. Dragging the handle moves the value with the pointer (the point where the handle was taken
// stays under the pointer); a press on the track beside the handle moves the value by one `size`
// towards the pointer at once and again every frame while held there. A scroll rect drives the value
// and the size of its scrollbars and follows their value.

#include <cstdint>

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/ValueChangedEvent.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

class RectTransform;

/// A scrollbar (see the top of this header).
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(Scrollbar, Selectable)
    static void Reflect(::Engine::TypeBuilder<Scrollbar>& builder);

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    /// The value event, with the new value.
    class ScrollEvent : public ValueChangedEvent<float> {
        ENGINE_REFLECTED(ScrollEvent, PersistentEvent)
    };

    Scrollbar() = default;

    Ref<RectTransform> handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& value);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    /// The value, snapped to the steps when there are more than one.
    float value() const;
    /// Clamped to 0..1; raises onValueChanged when the (snapped) value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return m_Size; }
    /// Clamped to 0..1.
    void SetSize(float value);
    std::int32_t numberOfSteps() const { return m_NumberOfSteps; }
    /// ArgumentOutOfRangeException for a negative count.
    void SetNumberOfSteps(std::int32_t value);
    ScrollEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

    RectTransform* HandleContainer() const;
    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0.0f;
    float m_Size = 0.2f;
    std::int32_t m_NumberOfSteps = 0;
    ScrollEvent m_OnValueChanged;

private:
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);
    /// One step of a press on the track: by `size` towards the pointer (nothing over the handle).
    void StepTowardsPointer();

    Vector2 offset_;
    bool pointerDownOnTrack_ = false;
    std::int32_t pressFrame_ = -1;
    Vector2 pressScreenPosition_;
    Ref<Camera> pressCamera_;
};

} // namespace Engine::UI
