#pragma once
// A slider: a value between `minValue` and `maxValue` (rounded to whole numbers with `wholeNumbers`)
// shown by a fill and a handle, each placed by its anchors in its parent: the fill spans from the
// direction's start to the value (a filled image as the fill shows the value as its fill amount
// instead), the handle's anchors sit at the value across the whole parent. A press on the track moves
// the value to the pointer at once; dragging moves it with the pointer (a press on the handle keeps
// the point where it was taken under the pointer). `onValueChanged` is raised when the value changes,
// through the range too; SetValueWithoutNotify changes it silently. A range given high to low keeps
// the value between the two all the same.

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/ValueChangedEvent.h"

namespace Engine::UI {

class RectTransform;

/// A slider (see the top of this header).
class Slider : public Selectable,
               public IInitializePotentialDragHandler,
               public IDragHandler,
               public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(Slider, Selectable)
    static void Reflect(::Engine::TypeBuilder<Slider>& builder);

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    /// The value event, with the new value.
    class SliderEvent : public ValueChangedEvent<float> {
        ENGINE_REFLECTED(SliderEvent, PersistentEvent)
    };

    Slider() = default;

    Ref<RectTransform> fillRect() const { return m_FillRect; }
    void SetFillRect(const Ref<RectTransform>& value);
    Ref<RectTransform> handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& value);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    float minValue() const { return m_MinValue; }
    /// ArgumentOutOfRangeException unless finite; the value is brought into the new range.
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    /// ArgumentOutOfRangeException unless finite; the value is brought into the new range.
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const;
    /// Clamped to the range (and rounded with whole numbers). ArgumentException for NaN.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value's place in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    SliderEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void EnableStep() override;

    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    SliderEvent m_OnValueChanged;

private:
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);
    void UpdateVisuals();
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);

    /// Where the handle was taken, from its centre (zero for a press on the track).
    Vector2 offset_;
};

} // namespace Engine::UI
