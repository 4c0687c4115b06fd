/*
 * Maps a number in a range to the anchors of a fill and a handle, and pointer positions back to
 * that number. A press or drag becomes a fraction of the track, then a value through
 * SetNormalizedValue, and ends in Set, which clamps, stores, redraws and raises the event in that
 * order. Changes to the range or rounding pass through Set too, so they can raise the event.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/controls/PointerGeometry.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/camera/Camera.h"

namespace Engine::UI {

namespace {

// Null for an empty reference, for a rect without a parent, and for a parent that is not a
// RectTransform.
RectTransform* ParentRect(const Ref<RectTransform>& rect) {
    if (!rect) return nullptr;
    return dynamic_cast<RectTransform*>(rect->parent().TryGet());
}

} // namespace

void Slider::Reflect(TypeBuilder<Slider>& builder) {
    builder.Field("m_FillRect", &Slider::m_FillRect).Stored();
    builder.Field("m_HandleRect", &Slider::m_HandleRect).Stored();
    builder.Field("m_Direction", &Slider::m_Direction).Stored();
    builder.Field("m_MinValue", &Slider::m_MinValue).Stored();
    builder.Field("m_MaxValue", &Slider::m_MaxValue).Stored();
    builder.Field("m_WholeNumbers", &Slider::m_WholeNumbers).Stored();
    builder.Field("m_Value", &Slider::m_Value).Stored();
    builder.Field("m_OnValueChanged", &Slider::m_OnValueChanged).Stored();
    builder.Method("SetValue", &Slider::SetValue);
}

float Slider::ClampValue(float input) const {
    // std::clamp needs its low bound first, so the ends are sorted here; a range of 10 to 0 clamps
    // the same as 0 to 10.
    float result = std::clamp(input, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers) result = std::round(result);
    return result;
}

// Rounds on reading as well, because a loaded m_Value can still be fractional before EnableStep
// has run.
float Slider::value() const { return m_WholeNumbers ? std::round(m_Value) : m_Value; }

void Slider::Set(float input, bool sendCallback) {
    // NaN would pass through the clamp and never equal the stored value. Infinities are accepted
    // and land on an end of the range.
    if (std::isnan(input)) throw ArgumentException("The slider value must be a number.", "value");
    const float next = ClampValue(input);
    if (m_Value == next) return;
    m_Value = next;
    // Value and visuals are settled before listeners run, so a listener that sets the same value
    // again stops at the equality test.
    UpdateVisuals();
    if (sendCallback) m_OnValueChanged.Invoke(next);
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) throw ArgumentOutOfRangeException("minValue", "The minimum value must be a finite number.");
    if (value == m_MinValue) return;
    m_MinValue = value;
    Set(m_Value, true);
    // Set returns early when the value itself stays the same, yet its place in the range has
    // moved. A value of 5 sits at 0.5 in 0 to 10 but at about 0.44 in 1 to 10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) throw ArgumentOutOfRangeException("maxValue", "The maximum value must be a finite number.");
    if (value == m_MaxValue) return;
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == m_WholeNumbers) return;
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would otherwise divide by zero.
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, value());
}

void Slider::SetNormalizedValue(float value) {
    if (std::isnan(value)) throw ArgumentException("The normalised value must be a number.", "value");
    SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, value));
}

void Slider::SetFillRect(const Ref<RectTransform>& value) {
    m_FillRect = value;
    UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<RectTransform>& value) {
    m_HandleRect = value;
    UpdateVisuals();
}

void Slider::SetDirection(Direction value) {
    m_Direction = value;
    UpdateVisuals();
}

// Places both parts along axis() and stretches them fully across the other axis. At 0.25 from
// right to left, the fill spans 0.75 to 1 and both handle anchors sit at 0.75. A filled image
// keeps full anchors and shows the fraction itself.
void Slider::UpdateVisuals() {
    const float at = normalizedValue();
    if (m_FillRect) {
        Vector2 anchorMin(0.0f, 0.0f);
        Vector2 anchorMax(1.0f, 1.0f);
        const Ref<Image> image = m_FillRect->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->SetFillAmount(at);
        } else if (reverseValue()) {
            anchorMin[axis()] = 1.0f - at;
        } else {
            anchorMax[axis()] = at;
        }
        m_FillRect->SetAnchorMin(anchorMin);
        m_FillRect->SetAnchorMax(anchorMax);
    }
    if (m_HandleRect) {
        Vector2 anchorMin(0.0f, 0.0f);
        Vector2 anchorMax(1.0f, 1.0f);
        anchorMin[axis()] = anchorMax[axis()] = reverseValue() ? 1.0f - at : at;
        m_HandleRect->SetAnchorMin(anchorMin);
        m_HandleRect->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* track = ParentRect(m_HandleRect);
    if (track == nullptr) track = ParentRect(m_FillRect);
    if (track == nullptr) return;
    const Rect area = track->rect();
    if (!(area.size()[axis()] > 0.0f)) return;
    Vector2 cursor;
    if (!PointerGeometry::ScreenPointToLocalPointInRectangle(*track, eventData.position, PointerGeometry::PressEventCamera(eventData), cursor))
        return;
    cursor = cursor - area.position();
    // On a track 200 long, a cursor at 160 taken 10 past the handle's centre gives 150 / 200 =
    // 0.75, or 0.25 when reversed.
    const float along = Mathf::Clamp01((cursor - offset_)[axis()] / area.size()[axis()]);
    SetNormalizedValue(reverseValue() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    offset_ = Vector2();
    const Ref<Camera> camera = PointerGeometry::PressEventCamera(eventData);
    Vector2 local;
    // The parent test also proves that m_HandleRect is set before it is dereferenced.
    if (ParentRect(m_HandleRect) != nullptr && PointerGeometry::RectangleContainsScreenPoint(*m_HandleRect, eventData.position, camera) &&
        PointerGeometry::ScreenPointToLocalPointInRectangle(*m_HandleRect, eventData.position, camera, local)) {
        // Pressing the handle records the grip but leaves the value alone, so the handle doesn't
        // jump to centre itself under the pointer.
        offset_ = local - m_HandleRect->rect().center();
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::EnableStep() {
    Selectable::EnableStep();
    // Assigned directly rather than through Set, so correcting a loaded value raises no event.
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

void Slider::OnAfterDeserialise() { m_OnValueChanged.ResolveCalls(sceneObject(), "m_OnValueChanged"); }

} // namespace Engine::UI
