/*
 * Moves a content rectangle within a viewport by drag, wheel or code, and keeps scrollbars and
 * listeners in step with it. The input handlers place the content at once, working from a fresh
 * Measure in the viewport's local space; AfterFrameStep then springs it back, lets it glide and
 * estimates the drag velocity. CalculateOffset is the rule for the ends that they share: the shift
 * that closes a gap between a content edge and the viewport edge. Velocity and the previous
 * position carry over between frames, so the frame step has to use the old position before it
 * records the new one.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Time.h"
#include "engine/ui/controls/PointerGeometry.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine::UI {

namespace {

/// The resistance past an end: the further the pull, the less the content follows (never a whole viewport).
float RubberDelta(float overStretching, float viewSize) {
    // An empty viewport would divide by zero below.
    if (viewSize <= 0.0f) return 0.0f;
    // With a view of 200 a pull of 100 gives (1 - 1 / 1.275) * 200, about 43; the result keeps the
    // sign of the pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

/// Content rather smaller than the viewport fills it, placed by its pivot.
void PadToView(const Bounds& view, const Vector2& pivot, Bounds& content) {
    Vector3 size = content.size();
    Vector3 centre = content.center();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.size()[axis] - size[axis];
        if (excess <= 0.0f) continue;
        // Shifts the centre so that the pivot's side stays put. Content from -30 to 30 in a view
        // of 100 with pivot 0 has an excess of 40: the centre moves from 0 to 20 and the padded
        // span is -30 to 70, with the low edge unchanged.
        centre[axis] -= excess * (pivot[axis] - 0.5f);
        size[axis] = view.size()[axis];
    }
    content = Bounds(centre, size);
}

} // namespace

// Only the settings are stored. Drag state, velocity and the previous frame's measurements are
// left out, as they have meaning only while running.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& builder) {
    builder.Field("m_Content", &ScrollRect::m_Content).Stored();
    builder.Field("m_Horizontal", &ScrollRect::m_Horizontal).Stored();
    builder.Field("m_Vertical", &ScrollRect::m_Vertical).Stored();
    builder.Field("m_MovementType", &ScrollRect::m_MovementType).Stored();
    builder.Field("m_Elasticity", &ScrollRect::m_Elasticity).Stored();
    builder.Field("m_Inertia", &ScrollRect::m_Inertia).Stored();
    builder.Field("m_DecelerationRate", &ScrollRect::m_DecelerationRate).Stored();
    builder.Field("m_ScrollSensitivity", &ScrollRect::m_ScrollSensitivity).Stored();
    builder.Field("m_Viewport", &ScrollRect::m_Viewport).Stored();
    builder.Field("m_HorizontalScrollbar", &ScrollRect::m_HorizontalScrollbar).Stored();
    builder.Field("m_VerticalScrollbar", &ScrollRect::m_VerticalScrollbar).Stored();
    builder.Field("m_HorizontalScrollbarVisibility", &ScrollRect::m_HorizontalScrollbarVisibility).Stored();
    builder.Field("m_VerticalScrollbarVisibility", &ScrollRect::m_VerticalScrollbarVisibility).Stored();
    builder.Field("m_HorizontalScrollbarSpacing", &ScrollRect::m_HorizontalScrollbarSpacing).Stored();
    builder.Field("m_VerticalScrollbarSpacing", &ScrollRect::m_VerticalScrollbarSpacing).Stored();
    builder.Field("m_OnValueChanged", &ScrollRect::m_OnValueChanged).Stored();
    builder.Property("hScrollingNeeded", &ScrollRect::hScrollingNeeded).Private();
    builder.Property("vScrollingNeeded", &ScrollRect::vScrollingNeeded).Private();
    builder.Method("StopMovement", &ScrollRect::StopMovement);
}

// Without an assigned viewport the component's own rectangle serves as one.
Ref<RectTransform> ScrollRect::viewRect() const { return m_Viewport ? m_Viewport : GetComponent<RectTransform>(); }

void ScrollRect::SetElasticity(float value) {
    if (!std::isfinite(value) || value < 0.0f)
        throw ArgumentOutOfRangeException("elasticity", "The elasticity must be a finite number of seconds, 0 or more.");
    m_Elasticity = value;
}

void ScrollRect::SetDecelerationRate(float value) {
    // Written as a negated range test so that NaN is refused too. The rate is the base of a power
    // in AfterFrameStep, where a value above 1 would make the glide speed up.
    if (!(value >= 0.0f && value <= 1.0f))
        throw ArgumentOutOfRangeException("decelerationRate", "The deceleration rate must be within 0 and 1.");
    m_DecelerationRate = value;
}

void ScrollRect::SetScrollSensitivity(float value) {
    // A negative sensitivity is accepted and reverses the wheel.
    if (!std::isfinite(value)) throw ArgumentOutOfRangeException("scrollSensitivity", "The scroll sensitivity must be a finite number.");
    m_ScrollSensitivity = value;
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& value) {
    // The handler is attached only while the component is active and enabled; a bar assigned at
    // other times is picked up by EnableStep.
    if (isActiveAndEnabled()) Listen(m_HorizontalScrollbar, 0, false);
    m_HorizontalScrollbar = value;
    if (isActiveAndEnabled()) Listen(m_HorizontalScrollbar, 0, true);
}

void ScrollRect::SetVerticalScrollbar(const Ref<Scrollbar>& value) {
    if (isActiveAndEnabled()) Listen(m_VerticalScrollbar, 1, false);
    m_VerticalScrollbar = value;
    if (isActiveAndEnabled()) Listen(m_VerticalScrollbar, 1, true);
}

// Keeps at most one bar per axis attached. It detaches from the bar remembered in `listenedH_` or
// `listenedV_`, not from the argument, so the right one is released even if the field has changed
// since, and repeated calls do not add the handler twice.
void ScrollRect::Listen(const Ref<Scrollbar>& scrollbar, int axis, bool listen) {
    Ref<Scrollbar>& listened = axis == 0 ? listenedH_ : listenedV_;
    const Action<float> handler =
        axis == 0 ? Action<float>(this, &ScrollRect::OnHorizontalScrollbarChanged) : Action<float>(this, &ScrollRect::OnVerticalScrollbarChanged);
    if (listened) listened->onValueChanged().RemoveListener(handler);
    listened = {};
    if (!listen || !scrollbar) return;
    scrollbar->onValueChanged().AddListener(handler);
    listened = scrollbar;
}

// Without a viewport both bounds stay at their defaults, and without content only the view is
// filled in. Callers that move the content check `m_Content` themselves.
ScrollRect::Frame ScrollRect::Measure() const {
    Frame frame;
    const Ref<RectTransform> view = viewRect();
    if (!view) return frame;
    const Rect viewArea = view->rect();
    frame.view = Bounds(Vector3(viewArea.center()), Vector3(viewArea.size()));
    if (!m_Content) return frame;
    Vector3 corners[4];
    m_Content->GetWorldCorners(corners);
    Vector3 low = view->InverseTransformPoint(corners[0]);
    Vector3 high = low;
    // Takes the smallest and largest of all four corners, since a content rotated against the
    // viewport has no fixed lowest corner.
    for (const Vector3& corner : corners) {
        const Vector3 p = view->InverseTransformPoint(corner);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    Bounds content((low + high) * 0.5f, high - low);
    // From here on the content is at least as large as the view on both axes, which
    // CalculateOffset and the normalised positions build on.
    PadToView(frame.view, m_Content->pivot(), content);
    frame.content = content;
    return frame;
}

Bounds ScrollRect::contentBounds() const { return Measure().content; }

Bounds ScrollRect::viewBounds() const { return Measure().view; }

// The correction needed if the content were moved by `delta`; zero on an axis that is in range or
// not scrollable. With a view of -50 to 50, content of -150 to 150 and a delta of 120, the low
// edge lands at -30, so the result is -20.
Vector2 ScrollRect::CalculateOffset(const Frame& frame, const Vector2& delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const bool axes[2] = {m_Horizontal, m_Vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float low = frame.content.min()[axis] + delta[axis];
        const float high = frame.content.max()[axis] + delta[axis];
        const float lowGap = frame.view.min()[axis] - low;
        const float highGap = frame.view.max()[axis] - high;
        // Padded content cannot leave a gap at both ends at once, so one correction per axis is
        // enough. The tolerance keeps rounding from counting as a gap.
        if (lowGap < -0.001f) offset[axis] = lowGap;
        else if (highGap > 0.001f) offset[axis] = highGap;
    }
    return offset;
}

bool ScrollRect::hScrollingNeeded() const {
    const Frame frame = Measure();
    // Padding makes fitting content equal in size to the view, so the margin keeps rounding from
    // reporting a need to scroll.
    return frame.content.size().x > frame.view.size().x + 0.01f;
}

bool ScrollRect::vScrollingNeeded() const {
    const Frame frame = Measure();
    return frame.content.size().y > frame.view.size().y + 0.01f;
}

// 0 when the left edges meet, 1 when the right edges meet. With a view of 0 to 100 and content of
// -50 to 250, 200 is hidden and the result is 50 / 200 = 0.25. It is not clamped, so content
// pulled past an end reads below 0 or above 1.
float ScrollRect::horizontalNormalizedPosition() const {
    const Frame frame = Measure();
    const float hidden = frame.content.size().x - frame.view.size().x;
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.0f || Mathf::Approximately(frame.content.size().x, frame.view.size().x))
        return frame.view.min().x > frame.content.min().x ? 1.0f : 0.0f;
    return (frame.view.min().x - frame.content.min().x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
    const Frame frame = Measure();
    const float hidden = frame.content.size().y - frame.view.size().y;
    if (hidden <= 0.0f || Mathf::Approximately(frame.content.size().y, frame.view.size().y))
        return frame.view.min().y > frame.content.min().y ? 1.0f : 0.0f;
    return (frame.view.min().y - frame.content.min().y) / hidden;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    // Each axis measures afresh, so the second call sees the content where the first one put it.
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (std::isnan(value)) throw ArgumentException("The normalised position must be a number.", "value");
    if (!m_Content) return;
    const Frame frame = Measure();
    const float hidden = frame.content.size()[axis] - frame.view.size()[axis];
    // The low edge the content should have: with a view starting at 0, 400 hidden and a value of
    // 0.25 it is -100. The value is not clamped, so one outside 0 to 1 puts the content past an
    // end.
    const float contentLow = frame.view.min()[axis] - value * hidden;
    Vector2 position = m_Content->anchoredPosition();
    // Moves the anchored position by the same distance as the low edge has to travel.
    const float wanted = position[axis] - frame.content.min()[axis] + contentLow;
    if (std::fabs(position[axis] - wanted) <= 0.01f) return;
    position[axis] = wanted;
    // Set directly: code may place the content on an axis the player cannot scroll.
    m_Content->SetAnchoredPosition(position);
    // Otherwise a glide in progress would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
}

// The way player input and the frame step move the content: an axis that is not scrollable keeps
// its present position, and an unchanged position is not written.
void ScrollRect::SetContentAnchoredPosition(const Vector2& position) {
    if (!m_Content) return;
    Vector2 target = position;
    const Vector2 now = m_Content->anchoredPosition();
    if (!m_Horizontal) target.x = now.x;
    if (!m_Vertical) target.y = now.y;
    if (target != now) m_Content->SetAnchoredPosition(target);
}

// Includes the check for content, so the drag handlers may use `m_Content` once this returns true.
bool ScrollRect::IsLeftDrag(const PointerEventData& eventData) const {
    return eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && static_cast<bool>(m_Content);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // A press stops a glide even if no drag follows.
    velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsLeftDrag(eventData)) return;
    const Ref<RectTransform> view = viewRect();
    if (!view) return;
    // Reset first because a missed plane leaves the value untouched.
    pointerStartLocalCursor_ = Vector2();
    PointerGeometry::ScreenPointToLocalPointInRectangle(*view, eventData.position, PointerGeometry::PressEventCamera(eventData),
                                                        pointerStartLocalCursor_);
    // OnDrag works from this fixed start and not from the last position, so clamping and
    // resistance do not add up over the drag.
    contentStartPosition_ = m_Content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsLeftDrag(eventData)) return;
    const Ref<RectTransform> view = viewRect();
    if (!view) return;
    Vector2 cursor;
    if (!PointerGeometry::ScreenPointToLocalPointInRectangle(*view, eventData.position, PointerGeometry::PressEventCamera(eventData), cursor))
        return;
    const Frame frame = Measure();
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // The frame was measured at the present position, so the delta is the step from there to the
    // wanted one.
    const Vector2 offset = CalculateOffset(frame, position - m_Content->anchoredPosition());
    // Puts the content exactly at the end; for Elastic the next step lets part of the pull back
    // in. With a view of 200 and a pull of 100 past the end the offset is -100, and subtracting
    // about -43 leaves the content 43 past it.
    position = position + offset;
    if (m_MovementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], frame.view.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Only the button is tested, so the drag ends even if the content has gone in the meantime.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !m_Content) return;
    Vector2 delta = eventData.scrollDelta;
    // The wheel turned away from the player shows what lies above: the content goes down.
    delta.y = -delta.y;
    // With a single scrollable axis the stronger wheel direction drives it, so a sideways wheel
    // also scrolls a vertical list: a scroll of (3, 1) becomes (3, -1) above and then (0, 3).
    if (m_Vertical && !m_Horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    const Frame frame = Measure();
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Only Clamped is corrected here. Elastic may go past the end and is brought back by
    // AfterFrameStep.
    if (m_MovementType == MovementType::Clamped) position = position + CalculateOffset(frame, position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::EnableStep() {
    UIBehaviour::EnableStep();
    Listen(m_HorizontalScrollbar, 0, true);
    Listen(m_VerticalScrollbar, 1, true);
    // Makes the next frame step update the scrollbars and raise the event even if nothing has
    // moved.
    hasPrev_ = false;
}

void ScrollRect::DisableStep() {
    Listen({}, 0, false);
    Listen({}, 1, false);
    // Clears the motion state, so that enabling the component again does not resume an old drag or
    // glide.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2();
    UIBehaviour::DisableStep();
}

// Runs after the frame's input: moves the content if it is free, samples the velocity if it is
// dragged, then reports any change.
void ScrollRect::AfterFrameStep() {
    UIBehaviour::AfterFrameStep();
    if (!m_Content || !viewRect()) return;
    Frame frame = Measure();
    // Unscaled time keeps the scrolling alive while the game's time scale is 0.
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(frame, Vector2());
    // A frame with no elapsed time moves nothing, and the velocity sample below would divide by
    // zero.
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2() || velocity_ != Vector2())) {
            const Vector2 start = m_Content->anchoredPosition();
            Vector2 position = start;
            for (int axis = 0; axis < 2; ++axis) {
                if (m_MovementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = velocity_[axis];
                    // A wheel scroll past an end comes back more slowly than a drag.
                    const float smoothTime = scrolling_ ? m_Elasticity * 3.0f : m_Elasticity;
                    position[axis] = Mathf::SmoothDamp(start[axis], start[axis] + offset[axis], speed, smoothTime, Mathf::Infinity, dt);
                    // Speeds under one unit per second are cut to zero so that the motion comes to
                    // rest.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[axis] = speed;
                } else if (m_Inertia) {
                    // The rate is the share of the velocity left after one second, whatever the
                    // frame rate. With a rate of 0.25, a frame of 0.5 s and a speed of 200, the
                    // factor is 0.5: the speed drops to 100 and the content moves 50.
                    velocity_[axis] *= std::pow(m_DecelerationRate, dt);
                    if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (m_MovementType == MovementType::Clamped) {
                // Also brings back content that was out of range before this step, for example
                // after a resize, even without inertia.
                const Vector2 back = CalculateOffset(frame, position - start);
                position = position + back;
                // Stopped at an end: nothing is left to glide on that axis.
                for (int axis = 0; axis < 2; ++axis)
                    if (back[axis] != 0.0f) velocity_[axis] = 0.0f;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && m_Inertia) {
            // `prevPosition_` still holds the position recorded by an earlier frame step, so this
            // must come before it is updated below.
            const Vector2 moved = (m_Content->anchoredPosition() - prevPosition_) / dt;
            // Blends towards the latest speed so that one uneven frame does not decide the glide
            // on release: at 0.02 s the weight is 0.2, taking a velocity of 0 to 100 when the
            // content moved at 500.
            velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
        }
    }
    // Measured again because the content may have moved above.
    frame = Measure();
    const Vector2 position = m_Content->anchoredPosition();
    // Comparing the bounds as well as the position catches a resized viewport or content.
    if (!hasPrev_ || frame.view != prevViewBounds_ || frame.content != prevContentBounds_ || position != prevPosition_) {
        UpdateScrollbars(frame, offset);
        hasPrev_ = true;
        prevViewBounds_ = frame.view;
        prevContentBounds_ = frame.content;
        // Recorded before the event, so a move made by a listener shows up as a change in the next
        // frame.
        prevPosition_ = position;
        m_OnValueChanged.Invoke(normalizedPosition());
    }
    UpdateScrollbarVisibility(frame);
    // Cleared every frame, so the slower return applies just to a frame in which the wheel turned.
    scrolling_ = false;
}

void ScrollRect::UpdateScrollbars(const Frame& frame, const Vector2& offset) {
    const Ref<Scrollbar> bars[2] = {m_HorizontalScrollbar, m_VerticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float contentSize = frame.content.size()[axis];
        // The handle shows the visible share and shrinks while the content is past an end: with a
        // view of 200, an offset of 50 and content of 600 it is 150 / 600 = 0.25.
        bars[axis]->SetSize(contentSize > 0.0f ? Mathf::Clamp01((frame.view.size()[axis] - std::fabs(offset[axis])) / contentSize) : 1.0f);
        // Set without notifying because this component listens to the bar itself, and a
        // notification would call back into it.
        bars[axis]->SetValueWithoutNotify(axis == 0 ? horizontalNormalizedPosition() : verticalNormalizedPosition());
    }
}

void ScrollRect::UpdateScrollbarVisibility(const Frame& frame) {
    const Ref<Scrollbar> bars[2] = {m_HorizontalScrollbar, m_VerticalScrollbar};
    const ScrollbarVisibility modes[2] = {m_HorizontalScrollbarVisibility, m_VerticalScrollbarVisibility};
    for (int axis = 0; axis < 2; ++axis) {
        // Every mode other than Permanent hides the bar when the content fits.
        if (!bars[axis] || modes[axis] == ScrollbarVisibility::Permanent) continue;
        const bool needed = frame.content.size()[axis] > frame.view.size()[axis] + 0.01f;
        const Ref<SceneObject> object = bars[axis]->sceneObject();
        // Called each frame, so the object is switched only when its state differs.
        if (object && object->activeSelf() != needed) object->SetActive(needed);
    }
}

// The authored calls are resolved against this object after loading, under the same name the event
// has in Reflect.
void ScrollRect::OnAfterDeserialise() { m_OnValueChanged.ResolveCalls(sceneObject(), "m_OnValueChanged"); }

} // namespace Engine::UI
