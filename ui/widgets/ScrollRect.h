#pragma once
// The framework's scroll view: the engine's scroll rect with
// - startedScrolling at every begin-drag, and Dragging (with draggingChanged) from the begin-drag of
//   the primary button to its end-drag, to Interactable false or to disabling;
// - draggingOverLimit(over, velocity, held) while a drag pulls the content beyond its ends (over is
//   how far the normalised position lies outside 0..1), once more with held false at the release;
// - ContentSizeHasChanged after every frame in which the content's bounds changed size, or kept it
//   while the set of the content's direct children changed;
// - an adaptive mode: each authored axis scrolls only while the content overflows the viewport on
//   it, and the content's pivot keeps it pinned to the chosen corner (the middle on an axis that
//   does not scroll).
// Interactable false refuses every drag event.

#include <optional>
#include <unordered_set>

#include "engine/lang/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

/// The framework's scroll view (see the top of this header).
class ScrollRect : public Engine::UI::ScrollRect {
    ENGINE_COMPONENT(ScrollRect, Engine::UI::ScrollRect)
    static void Reflect(::Engine::TypeBuilder<ScrollRect>& builder);

public:
    enum class AdaptiveMode {
        None = 0,
        TopLeft = 1,
        TopCentre = 2,
        TopRight = 3,
        MiddleLeft = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCentre = 7,
        BottomRight = 8,
    };

    ScrollRect() = default;

    bool Dragging() const { return draggingValue; }
    /// Raises draggingChanged on a change only.
    void SetDragging(bool value);
    bool Interactable() const { return !interactionDisabled; }
    /// False also ends a drag under way.
    void SetInteractable(bool value);
    /// The velocity in viewports per second.
    Engine::Vector2 ScaledVelocity() const;
    bool HorizontalScrollingNeeded() const { return hScrollingNeeded(); }
    bool VerticalScrollingNeeded() const { return vScrollingNeeded(); }
    /// A child's rectangle in the viewport's local space.
    Engine::Rect GetContentRectangle(const Engine::Ref<Engine::UI::RectTransform>& child) const;

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    AdaptiveMode adaptiveMode = AdaptiveMode::None;
    Engine::Event<> startedScrolling;
    Engine::Event<const Engine::Vector3&> ContentSizeHasChanged;
    Engine::Event<bool> draggingChanged;
    /// Over-limit amount, velocity, whether the drag still holds.
    Engine::Event<const Engine::Vector2&, const Engine::Vector2&, bool> draggingOverLimit;

protected:
    void CreationStep() override;
    void DisableStep() override;
    void AfterFrameStep() override;

private:
    void CheckContentSize();
    void Adapt();

    std::unordered_set<Engine::Ref<Engine::UI::RectTransform>> contentSet;
    std::unordered_set<Engine::Ref<Engine::UI::RectTransform>> previousContentSet;
    bool draggingValue = false;
    bool interactionDisabled = false;
    std::optional<Engine::Vector2> draggedOverLimit;
    Engine::Vector3 currentContentSize;
    bool originalHorizontal = true;
    bool originalVertical = true;
};

} // namespace Kestrune::Ui
