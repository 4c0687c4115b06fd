/*
 * Adds drag state, overshoot reports, content change detection and adaptive axes around the
 * engine's scroll rect. Pointer events drive the drag state, while the step after each frame
 * compares the content with what was last reported and then adapts. The authored axis flags are
 * saved at creation because adapting overwrites the live ones.
 */
#include "ui/widgets/ScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Bounds.h"
#include "engine/ui/events/PointerEventData.h"

namespace Kestrune::Ui {

using Engine::Vector2;
using Engine::Vector3;

void ScrollRect::Reflect(Engine::TypeBuilder<ScrollRect>& builder) {
    builder.Field("adaptiveMode", &ScrollRect::adaptiveMode);
}

void ScrollRect::SetDragging(bool value) {
    if (draggingValue == value) return;
    draggingValue = value;
    // Raised after the store, so a listener that reads Dragging sees the new value.
    draggingChanged.Raise(value);
}

void ScrollRect::SetInteractable(bool value) {
    interactionDisabled = !value;
    if (!value) {
        // The rest of the gesture is refused, so the content must not stay held by it.
        if (dragging()) CancelDrag();
        // With interaction disabled OnEndDrag returns at once, so the state it would have cleared
        // is cleared here; the stored pull is dropped without a draggingOverLimit event.
        draggedOverLimit.reset();
        SetDragging(false);
    }
}

Vector2 ScrollRect::ScaledVelocity() const {
    const Engine::Ref<Engine::UI::RectTransform> view = viewRect();
    const Vector2 size = view ? view->rect().size() : Vector2();
    const Vector2 v = velocity();
    // 500 units per second across a viewport 250 wide is 2; an axis of zero size, or a missing
    // viewport, answers 0.
    return {size.x != 0.0f ? v.x / size.x : 0.0f, size.y != 0.0f ? v.y / size.y : 0.0f};
}

// Maps two opposite corners through world space. The child and the viewport must both exist, and
// the result fits only a child that is not rotated against the viewport.
Engine::Rect ScrollRect::GetContentRectangle(const Engine::Ref<Engine::UI::RectTransform>& child) const {
    const Engine::Rect r = child->rect();
    const Engine::Ref<Engine::UI::RectTransform> view = viewRect();
    const Vector3 min = view->InverseTransformPoint(child->TransformPoint(Vector3(r.xMin(), r.yMin(), 0.0f)));
    const Vector3 max = view->InverseTransformPoint(child->TransformPoint(Vector3(r.xMax(), r.yMax(), 0.0f)));
    return Engine::Rect(Vector2(min.x, min.y), Vector2(max.x - min.x, max.y - min.y));
}

void ScrollRect::CreationStep() {
    // Saved before Adapt can switch an axis off; without the copy, that axis could not come back
    // once the content overflows again.
    originalHorizontal = m_Horizontal;
    originalVertical = m_Vertical;
    Engine::UI::ScrollRect::CreationStep();
}

void ScrollRect::OnBeginDrag(Engine::UI::PointerEventData& eventData) {
    if (interactionDisabled) return;
    Engine::UI::ScrollRect::OnBeginDrag(eventData);
    startedScrolling.Raise();
    // startedScrolling is raised for every button, but only the left one on an enabled component
    // counts as dragging.
    if (eventData.button == Engine::UI::PointerEventData::InputButton::Left && isActiveAndEnabled()) SetDragging(true);
}

void ScrollRect::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (interactionDisabled) return;
    const Vector2 position = normalizedPosition();
    // On each axis at most one term is non-zero: 1.2 gives 0.2, -0.1 gives -0.1, and anything
    // within 0..1 gives 0. The position is read before the base class applies this event's
    // movement.
    const Vector2 over(std::min(0.0f, position.x) + std::max(0.0f, position.x - 1.0f),
                       std::min(0.0f, position.y) + std::max(0.0f, position.y - 1.0f));
    if (over.sqrMagnitude() > std::numeric_limits<float>::denorm_min()) {
        draggingOverLimit.Raise(over, velocity(), true);
        draggedOverLimit = over;
    } else {
        draggedOverLimit.reset();
    }
    Engine::UI::ScrollRect::OnDrag(eventData);
}

void ScrollRect::OnEndDrag(Engine::UI::PointerEventData& eventData) {
    if (interactionDisabled) return;
    Engine::UI::ScrollRect::OnEndDrag(eventData);
    // The release of another button leaves the stored pull and Dragging as they are.
    if (eventData.button != Engine::UI::PointerEventData::InputButton::Left) return;
    if (draggedOverLimit) {
        const Vector2 over = *draggedOverLimit;
        // Cleared before the event, so a listener that re-enters finds no pull left to report;
        // Dragging is still true while it runs.
        draggedOverLimit.reset();
        draggingOverLimit.Raise(over, velocity(), false);
    }
    SetDragging(false);
}

void ScrollRect::DisableStep() {
    Engine::UI::ScrollRect::DisableStep();
    SetDragging(false);
}

void ScrollRect::AfterFrameStep() {
    Engine::UI::ScrollRect::AfterFrameStep();
    CheckContentSize();
    if (adaptiveMode != AdaptiveMode::None) Adapt();
}

void ScrollRect::CheckContentSize() {
    if (!m_Content) return;
    const Vector3 size = contentBounds().size();
    contentSet.clear();
    // Children without a RectTransform are skipped. A set ignores order, so reordering the
    // children alone is no change.
    for (std::int32_t i = 0; i < m_Content->childCount(); ++i)
        if (const Engine::Ref<Engine::UI::RectTransform> child = m_Content->GetChild(i).As<Engine::UI::RectTransform>()) contentSet.insert(child);
    // Compared with the last reported size, not last frame's, so slow growth adds up until it is
    // reported.
    const bool sizeChanged = !Engine::Mathf::Approximately(size.x, currentContentSize.x) ||
                             !Engine::Mathf::Approximately(size.y, currentContentSize.y) ||
                             !Engine::Mathf::Approximately(size.z, currentContentSize.z);
    const bool childrenChanged = contentSet != previousContentSet;
    // The swap keeps this frame's children for the next comparison and reuses the other set's
    // storage.
    std::swap(contentSet, previousContentSet);
    if (sizeChanged || childrenChanged) {
        currentContentSize = size;
        ContentSizeHasChanged.Raise(size);
    }
}

void ScrollRect::Adapt() {
    // Starts from the authored flags, so an axis authored as off never scrolls, whatever the
    // overflow.
    const bool horizontalOn = originalHorizontal && HorizontalScrollingNeeded();
    const bool verticalOn = originalVertical && VerticalScrollingNeeded();
    m_Horizontal = horizontalOn;
    m_Vertical = verticalOn;
    if (!m_Content) return;
    float px = 0.5f, py = 0.5f;
    switch (adaptiveMode) {
    case AdaptiveMode::TopLeft: px = 0.0f; py = 1.0f; break;
    case AdaptiveMode::TopCentre: px = 0.5f; py = 1.0f; break;
    case AdaptiveMode::TopRight: px = 1.0f; py = 1.0f; break;
    case AdaptiveMode::MiddleLeft: px = 0.0f; py = 0.5f; break;
    case AdaptiveMode::MiddleRight: px = 1.0f; py = 0.5f; break;
    case AdaptiveMode::BottomLeft: px = 0.0f; py = 0.0f; break;
    case AdaptiveMode::BottomCentre: px = 0.5f; py = 0.0f; break;
    case AdaptiveMode::BottomRight: px = 1.0f; py = 0.0f; break;
    case AdaptiveMode::None: break;
    }
    // TopLeft with only vertical overflow therefore gives a pivot of (0.5, 1).
    if (!horizontalOn) px = 0.5f;
    if (!verticalOn) py = 0.5f;
    const Vector2 pivot(px, py);
    if (m_Content->pivot() != pivot) m_Content->SetPivot(pivot);
}

} // namespace Kestrune::Ui
