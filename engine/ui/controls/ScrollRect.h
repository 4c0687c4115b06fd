#pragma once
// A scroll view: the content rect transform moves inside the viewport (the scroll rect's own rectangle
// when no viewport is set) along the enabled axes.
//   - Dragging moves the content with the pointer. Past the content's ends an Elastic view follows
//     with a growing resistance and springs back once released (a critically damped spring of
//     `elasticity` seconds); a Clamped view stops at the ends; an Unrestricted one goes anywhere.
//   - Released, the content keeps the drag's velocity (with `inertia`), which falls by
//     `decelerationRate` per second (velocity x rate^dt) and stops below 1 unit per second.
//   - The wheel moves the content by the scroll delta times `scrollSensitivity`: a positive y
//     (the wheel turned away from the player) moves the content down, towards its top; on a view
//     with one axis the larger component of the delta scrolls that axis.
//   - The normalised position is the viewport's place in the content per axis, 0 at the left and
//     bottom, 1 at the right and top; content that fits reads 0 (1 when it hangs over the lower end).
//     Setting it places the content at once (on either axis, scrollable or not) and stops its glide
//     on that axis.
// The movement runs in the after-frame step on unscaled time, after the input of the frame. Then,
// when the content, the viewport or the position changed, the scrollbars are updated (value and
// size) and `onValueChanged` is raised with the normalised position. Scrollbars with an auto-hide
// visibility are active only while their axis has more content than fits. Moving a scrollbar moves
// the content.

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/controls/ValueChangedEvent.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine::UI {

class RectTransform;
class Scrollbar;

/// A scroll view (see the top of this header).
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(ScrollRect, UIBehaviour)
    static void Reflect(::Engine::TypeBuilder<ScrollRect>& builder);

public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    /// The position event, with the normalised position.
    class ScrollRectEvent : public ValueChangedEvent<Vector2> {
        ENGINE_REFLECTED(ScrollRectEvent, PersistentEvent)
    };

    ScrollRect() = default;

    Ref<RectTransform> content() const { return m_Content; }
    void SetContent(const Ref<RectTransform>& value) { m_Content = value; }
    Ref<RectTransform> viewport() const { return m_Viewport; }
    void SetViewport(const Ref<RectTransform>& value) { m_Viewport = value; }
    /// The viewport, or the scroll rect's own rectangle without one.
    Ref<RectTransform> viewRect() const;
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType value) { m_MovementType = value; }
    float elasticity() const { return m_Elasticity; }
    /// ArgumentOutOfRangeException unless finite and 0 or more.
    void SetElasticity(float value);
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    float decelerationRate() const { return m_DecelerationRate; }
    /// ArgumentOutOfRangeException unless within 0..1.
    void SetDecelerationRate(float value);
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    /// ArgumentOutOfRangeException unless finite.
    void SetScrollSensitivity(float value);

    Ref<Scrollbar> horizontalScrollbar() const { return m_HorizontalScrollbar; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& value);
    Ref<Scrollbar> verticalScrollbar() const { return m_VerticalScrollbar; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value) { m_HorizontalScrollbarVisibility = value; }
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value) { m_VerticalScrollbarVisibility = value; }
    /// The gap between the viewport and a scrollbar, kept for the scroll view's layout.
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float value) { m_HorizontalScrollbarSpacing = value; }
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float value) { m_VerticalScrollbarSpacing = value; }

    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }

    /// The content's speed in the viewport's units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    /// Stops the content's gliding (the elastic spring-back too, until the next frame restarts it).
    void StopMovement() { velocity_ = Vector2(); }

    Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    /// The content's and the viewport's bounds in the viewport's space, as of now.
    Bounds contentBounds() const;
    Bounds viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void AfterFrameStep() override;

    /// Whether a drag of the left button is under way.
    bool dragging() const { return dragging_; }
    /// Ends a drag under way as a release would: the rest of the gesture moves nothing, and the content
    /// then glides or springs back (for a subclass that stops taking a gesture part way).
    void CancelDrag() { dragging_ = false; }
    /// Whether a wheel scroll came in this frame.
    bool scrolling() const { return scrolling_; }
    /// Whether the content is larger than the viewport on an axis (by more than 0.01).
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;
    /// Moves the content (the drag and the frame step go through here).
    virtual void SetContentAnchoredPosition(const Vector2& position);
    void SetNormalizedPositionOnAxis(float value, int axis);

    Ref<RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0.0f;
    float m_VerticalScrollbarSpacing = 0.0f;
    ScrollRectEvent m_OnValueChanged;

private:
    struct Frame {
        Bounds view;
        Bounds content;
    };
    /// The viewport's and the content's bounds now (content smaller than the viewport padded to it).
    Frame Measure() const;
    /// The move that brings content displaced by `delta` back inside the viewport (zero when unrestricted).
    Vector2 CalculateOffset(const Frame& frame, const Vector2& delta) const;
    bool IsLeftDrag(const PointerEventData& eventData) const;
    void UpdateScrollbars(const Frame& frame, const Vector2& offset);
    void UpdateScrollbarVisibility(const Frame& frame);
    void OnHorizontalScrollbarChanged(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void OnVerticalScrollbarChanged(float value) { SetNormalizedPositionOnAxis(value, 1); }
    void Listen(const Ref<Scrollbar>& scrollbar, int axis, bool listen);

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    Bounds prevViewBounds_;
    bool hasPrev_ = false;
    /// The scrollbars this view listens to.
    Ref<Scrollbar> listenedH_;
    Ref<Scrollbar> listenedV_;
};

} // namespace Engine::UI
